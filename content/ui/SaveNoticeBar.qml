import QtQuick
import ElementQuiz

// A small notice that progress could not be saved; shown only while saving fails. It takes no
// taps: play goes on under it.
Rectangle {
    id: bar
    objectName: "saveNoticeBar"
    property real unit: 16
    // The room left and right of the text; a narrow column keeps more width for the text.
    property real sidePadding: unit
    property real maximumWidth: parent ? parent.width - 2 * sidePadding : 400
    // Hidden meanwhile: another notice of the screen stands in for it.
    property alias active: notice.active
    // Set on the screen where a quiz begins: the notice of an unreadable settings file ends.
    property alias endsStartNotice: notice.endsStartNotice

    visible: false
    width: Math.min(maximumWidth, (caption.item ? caption.item.implicitWidth : 0) + 2 * sidePadding)
    height: (caption.item ? caption.item.height : 0) + unit
    radius: unit * 0.4
    color: "#D0401010"
    border.color: "#FFB0A0"
    border.width: 1
    z: 100

    SaveNotice {
        id: notice
        panel: bar
        content: GameContent
    }
    Loader {
        id: caption
        active: bar.visible
        anchors.centerIn: parent
        sourceComponent: Text {
            objectName: "saveNotice"
            text: notice.message
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Accessible.ignored: !visible
            width: Math.min(implicitWidth, bar.maximumWidth - 2 * bar.sidePadding)
            color: "#FFFFFF"
            font.pixelSize: bar.unit * 0.9
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
