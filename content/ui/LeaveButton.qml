import QtQuick
import ElementQuiz

// The way out of a quiz: a back chevron, and its caption beside it wherever the caption
// fits on one line; the chevron alone where it does not.
ButtonArea {
    id: button
    property alias text: caption.text
    property real fontSize: 14
    readonly property real captionRoom: width - fontSize * 2.2

    Accessible.role: Accessible.Button
    Accessible.name: caption.text
    Accessible.onPressAction: trigger()

    Rectangle {
        anchors.fill: parent
        radius: Math.min(width, height) * 0.2
        color: button.pressed ? Colours.buttonPressed : Colours.button
        border.width: button.activeFocus ? 3 : 1
        border.color: button.activeFocus ? Colours.pressed : "#80FFFFFF"
    }
    TextMetrics {
        id: smallest
        font.pixelSize: caption.minimumPixelSize
        font.bold: true
        text: caption.text
    }
    Row {
        anchors.centerIn: parent
        spacing: button.fontSize * 0.3
        ScoreMark {
            kind: "back"
            color: button.pressed ? "#000000" : Colours.text
            width: Math.min(button.fontSize, button.height * 0.6)
            height: width
            anchors.verticalCenter: parent.verticalCenter
        }
        Text {
            id: caption
            visible: smallest.advanceWidth <= button.captionRoom
            width: Math.min(implicitWidth, button.captionRoom)
            height: button.height * 0.8
            anchors.verticalCenter: parent.verticalCenter
            verticalAlignment: Text.AlignVCenter
            color: button.pressed ? "#000000" : Colours.text
            font.pixelSize: Math.min(button.fontSize, button.height * 0.5)
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Math.max(9, font.pixelSize * 0.7)
        }
    }
}
