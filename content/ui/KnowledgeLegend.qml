import QtQuick
import ElementQuiz

// The three states of the knowledge board, each with its colour and count, in a row or a
// column of the width given; a name too long for its share shrinks, down to 12 px, and wraps.
Item {
    id: legend
    property var names: []
    property var counts: []
    property real fontSize: 14
    property bool stacked: false
    readonly property real swatch: Math.round(fontSize * 1.4)
    readonly property real gap: fontSize * (stacked ? 0.5 : 0.8)
    readonly property real entryWidth: stacked ? width : (width - 2 * gap) / 3
    implicitHeight: grid.height

    Grid {
        id: grid
        columns: legend.stacked ? 1 : 3
        spacing: legend.gap
        verticalItemAlignment: Grid.AlignVCenter
        Repeater {
            model: 3
            Item {
                id: entry
                required property int index
                width: legend.entryWidth
                height: Math.max(legend.swatch, label.height)
                Accessible.role: Accessible.StaticText
                Accessible.name: label.text
                Rectangle {
                    width: legend.swatch
                    height: width
                    radius: width * 0.15
                    anchors.verticalCenter: parent.verticalCenter
                    color: Colours.knowledge(entry.index)
                    ScoreMark {
                        visible: entry.index === 2
                        anchors.centerIn: parent
                        kind: "correct"
                        color: Colours.knowledgeInk(2)
                        width: parent.width * 0.6
                        height: width
                    }
                }
                Text {
                    id: label
                    x: legend.swatch + legend.fontSize * 0.4
                    width: entry.width - x
                    height: contentHeight
                    anchors.verticalCenter: parent.verticalCenter
                    text: (legend.names[entry.index] || "") + ": " + (legend.counts[entry.index] === undefined ? "" : legend.counts[entry.index])
                    color: Colours.text
                    font.pixelSize: legend.fontSize
                    font.bold: true
                    wrapMode: Text.Wrap
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 12
                    Accessible.ignored: true
                }
            }
        }
    }
}
