import QtQuick

Window {
    color: "black"
    readonly property var names: [
        "Afrikaans", "Bahasa Indonesia", "Català", "Cymraeg", "Čeština", "Dansk", "Deutsch",
        "Eesti", "English", "Español", "Français", "Hrvatski", "Íslenska", "Italiano",
        "Latviešu", "Lietuvių", "Magyar", "Nederlands", "Norsk", "Polski", "Português",
        "Română", "Slovenčina", "Slovenščina", "Suomi", "Svenska", "Tiếng Việt", "Türkçe",
        "Ελληνικά", "Български", "Русский", "Српски", "Українська", "हिन्दी", "বাংলা", "ไทย",
        "日本語", "한국어", "简体中文", "繁體中文"]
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
                        anchors.centerIn: parent
                        text: parent.modelData
                        color: "white"; font.pixelSize: 24; font.bold: true
                    }
                }
            }
        }
    }
}
