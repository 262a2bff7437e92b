import QtQuick

Window {
    color: "black"
    // The language screen's captions in its order, from the game's language table.
    required property var names
    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Text { text: "Element Quiz"; color: "white"; font.pixelSize: 32; font.bold: true }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: names
                Rectangle {
                    required property string modelData
                    width: 180; height: 48; radius: 8; color: "#2A6F97"
                    Text {
                        anchors.fill: parent
                        anchors.margins: 6
                        text: parent.modelData
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        fontSizeMode: Text.Fit
                        color: "white"; font.pixelSize: 24; font.bold: true
                    }
                }
            }
        }
    }
}
