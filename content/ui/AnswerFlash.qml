import QtQuick
import ElementQuiz

// The flash over a tapped cell: green with a tick when the answer was right, orange with a
// cross when it was wrong. It takes no taps: the cell under it answers the next question.
Item {
    id: flash
    property bool correct: true
    visible: false

    function start(right) {
        correct = right
        fade.restart()
    }

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) * 0.15
        color: flash.correct ? Colours.correct : Colours.wrong
        border.color: Colours.text
        border.width: Math.max(1.5, Math.min(width, height) * 0.05)
    }
    ScoreMark {
        anchors.centerIn: parent
        kind: flash.correct ? "correct" : "wrong"
        color: Colours.text
        width: Math.min(parent.width, parent.height) * 0.7
        height: width
    }
    SequentialAnimation {
        id: fade
        PropertyAction { target: flash; property: "opacity"; value: 1 }
        PropertyAction { target: flash; property: "visible"; value: true }
        PauseAnimation { duration: 250 }
        NumberAnimation { target: flash; property: "opacity"; to: 0; duration: 300 }
        PropertyAction { target: flash; property: "visible"; value: false }
    }
}
