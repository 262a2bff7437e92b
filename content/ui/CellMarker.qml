import QtQuick
import ElementQuiz

// A cell picked out on the board: a thick outline and a badge with a tick (the right
// answer) or a cross (the cell tapped), so that it shows without colour too. pulse() makes
// it beat for a moment and then go.
Item {
    id: marker
    property bool correct: true
    readonly property real edge: Math.max(3, Math.min(width, height) * 0.1)

    function pulse() {
        beat.restart()
    }
    function stop() {
        beat.stop()
        visible = false
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -marker.edge
        radius: Math.min(width, height) * 0.2
        color: "transparent"
        border.color: "#000000"
        border.width: marker.edge * 1.6
    }
    Rectangle {
        anchors.fill: parent
        anchors.margins: -marker.edge * 0.8
        radius: Math.min(width, height) * 0.2
        color: "transparent"
        border.color: marker.correct ? Colours.pressed : Colours.text
        border.width: marker.edge
    }
    Rectangle {
        id: badge
        width: Math.max(12, Math.min(marker.width, marker.height) * 0.55)
        height: width
        radius: width / 2
        x: -width * 0.45
        y: -height * 0.45
        color: marker.correct ? Colours.correct : Colours.wrong
        border.color: Colours.text
        border.width: Math.max(1, width * 0.08)
        ScoreMark {
            anchors.centerIn: parent
            kind: marker.correct ? "correct" : "wrong"
            color: Colours.text
            width: parent.width * 0.62
            height: width
        }
    }
    SequentialAnimation {
        id: beat
        PropertyAction { target: marker; property: "opacity"; value: 1 }
        PropertyAction { target: marker; property: "visible"; value: true }
        SequentialAnimation {
            loops: 3
            NumberAnimation { target: marker; property: "scale"; from: 1; to: 1.18; duration: 200; easing.type: Easing.OutQuad }
            NumberAnimation { target: marker; property: "scale"; to: 1; duration: 200; easing.type: Easing.InQuad }
        }
        NumberAnimation { target: marker; property: "opacity"; to: 0; duration: 300 }
        PropertyAction { target: marker; property: "visible"; value: false }
    }
}
