import QtQuick
import ElementQuiz

// A class of the board in the legend: its colour, its mark, its name. Beside one another in
// a row, or the swatch above the name where the legend stands in a narrow column.
Item {
    id: entry
    property int kind: ElementClass.Metal
    property alias label: name
    property real fontSize: 14
    property bool stacked: false
    readonly property real swatchSize: Math.round(fontSize * 1.4)
    readonly property real gap: Math.round(fontSize * 0.4)
    implicitWidth: stacked ? name.implicitWidth : swatchSize + gap + name.implicitWidth
    implicitHeight: stacked ? swatchSize + gap + name.implicitHeight : Math.max(swatchSize, name.implicitHeight)

    Accessible.role: Accessible.StaticText
    Accessible.name: name.text
    Accessible.ignored: !visible

    Rectangle {
        id: swatch
        width: entry.swatchSize; height: width
        x: entry.stacked ? (entry.width - width) / 2 : 0
        y: entry.stacked ? 0 : (entry.height - height) / 2
        radius: width * 0.15
        color: Colours.fill(entry.kind)
        ClassMark {
            anchors.centerIn: parent
            kind: entry.kind
            color: Colours.ink(entry.kind)
            width: Math.max(10, parent.width * 0.6); height: width
        }
    }
    Text {
        id: name
        x: entry.stacked ? 0 : swatch.width + entry.gap
        y: entry.stacked ? swatch.height + entry.gap : 0
        width: entry.width - x
        height: entry.stacked ? implicitHeight : entry.height
        horizontalAlignment: entry.stacked ? Text.AlignHCenter : Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        color: Colours.text
        font.pixelSize: entry.fontSize
        Accessible.ignored: true
    }
}
