import QtQuick
import ElementQuiz

// A class of the board in the legend: its colour, its shape, its name.
Item {
    id: entry
    property int kind: ElementClass.Metal
    property alias label: name
    property real fontSize: 14

    Rectangle {
        id: swatch
        width: entry.fontSize * 1.5; height: width
        anchors.verticalCenter: parent.verticalCenter
        radius: width * 0.15
        color: Colours.fill(entry.kind)
        ClassMark {
            anchors.centerIn: parent
            kind: entry.kind
            color: Colours.ink(entry.kind)
            width: parent.width * 0.45; height: width
        }
    }
    Text {
        id: name
        anchors.left: swatch.right
        anchors.leftMargin: entry.fontSize * 0.4
        anchors.right: parent.right
        height: parent.height
        verticalAlignment: Text.AlignVCenter
        color: Colours.text
        font.pixelSize: entry.fontSize
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
