import QtQuick
import ElementQuiz

// The three states of the knowledge board, each with its colour and count.
Grid {
    id: legend
    property var names: []
    property var counts: []
    property real fontSize: 14
    property bool stacked: false
    columns: stacked ? 1 : 3
    spacing: fontSize * 0.8
    verticalItemAlignment: Grid.AlignVCenter
    Repeater {
        model: 3
        Row {
            required property int index
            spacing: legend.fontSize * 0.4
            Accessible.role: Accessible.StaticText
            Accessible.name: label.text
            Rectangle {
                width: Math.round(legend.fontSize * 1.4)
                height: width
                radius: width * 0.15
                color: Colours.knowledge(index)
                anchors.verticalCenter: parent.verticalCenter
                ScoreMark {
                    visible: index === 2
                    anchors.centerIn: parent
                    kind: "correct"
                    color: Colours.knowledgeInk(2)
                    width: parent.width * 0.6
                    height: width
                }
            }
            Text {
                id: label
                text: (legend.names[index] || "") + ": " + (legend.counts[index] === undefined ? "" : legend.counts[index])
                color: Colours.text
                font.pixelSize: legend.fontSize
                font.bold: true
                Accessible.ignored: true
            }
        }
    }
}
