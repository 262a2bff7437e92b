import QtQuick
import ElementQuiz

// The way out of a quiz: a back chevron with its caption beside it, or under it in a
// button taller than a line, wherever the caption fits on one line; the chevron alone
// where it does not.
ButtonArea {
    id: button
    property alias text: caption.text
    property real fontSize: 14
    readonly property bool stacked: height >= fontSize * 2.6
    readonly property real captionRoom: stacked ? width - fontSize * 0.6 : width - fontSize * 2.2

    Accessible.role: Accessible.Button
    Accessible.name: caption.text
    Accessible.ignored: !visible
    Accessible.onPressAction: trigger()

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) * 0.2
        color: button.pressed ? Colours.buttonPressed : Colours.button
        border.width: button.focusShown ? 3 : 1
        border.color: button.focusShown ? Colours.pressed : "#80FFFFFF"
    }
    TextMetrics {
        id: smallest
        font.pixelSize: caption.minimumPixelSize
        font.bold: true
        text: caption.text
    }
    Grid {
        anchors.centerIn: parent
        columns: button.stacked ? 1 : 2
        spacing: button.fontSize * 0.3
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter
        ScoreMark {
            kind: "back"
            color: button.pressed ? "#000000" : Colours.text
            width: Math.min(button.fontSize, button.height * (button.stacked ? 0.35 : 0.6))
            height: width
        }
        Text {
            id: caption
            visible: smallest.advanceWidth <= button.captionRoom
            width: Math.min(implicitWidth, button.captionRoom)
            height: button.stacked ? font.pixelSize * 1.5 : button.height * 0.8
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            color: button.pressed ? "#000000" : Colours.text
            font.pixelSize: Math.max(12, Math.min(button.fontSize, button.height * (button.stacked ? 0.3 : 0.5)))
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
        }
    }
}
