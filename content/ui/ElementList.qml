import QtQuick
import ElementQuiz

// A heading and the elements under it, each as its symbol on a small tile and its name.
Column {
    id: list
    property string title
    property string emptyText
    property var entries: []
    property bool good: true
    property real fontSize: 14
    spacing: fontSize * 0.35

    Text {
        width: list.width
        text: list.title
        color: Colours.text
        font.pixelSize: list.fontSize * 1.1
        font.bold: true
        wrapMode: Text.Wrap
    }
    Text {
        visible: list.entries.length === 0
        width: list.width
        text: list.emptyText
        color: Colours.text
        font.pixelSize: list.fontSize
        wrapMode: Text.Wrap
    }
    Flow {
        width: list.width
        spacing: list.fontSize * 0.4
        Repeater {
            model: list.entries
            Row {
                required property var modelData
                spacing: list.fontSize * 0.3
                Accessible.role: Accessible.StaticText
                Accessible.name: modelData.symbol + ", " + modelData.name
                Rectangle {
                    width: list.fontSize * 2.2
                    height: list.fontSize * 1.6
                    radius: height * 0.2
                    color: list.good ? Colours.correct : Colours.wrong
                    Text {
                        anchors.centerIn: parent
                        text: modelData.symbol
                        color: Colours.text
                        font.pixelSize: list.fontSize
                        font.bold: true
                        Accessible.ignored: true
                    }
                }
                Text {
                    id: nameLabel
                    anchors.verticalCenter: parent.verticalCenter
                    // Its width on one line, measured apart: a wrapping text's own
                    // implicitWidth follows the width it is given.
                    width: Math.min(Math.ceil(oneLine.advanceWidth) + 1,
                                    list.width - list.fontSize * 2.5)
                    text: modelData.name
                    color: Colours.text
                    font.pixelSize: list.fontSize
                    elide: Text.ElideNone
                    wrapMode: Text.Wrap
                    Accessible.ignored: true
                    TextMetrics { id: oneLine; font: nameLabel.font; text: nameLabel.text }
                }
            }
        }
    }
}
