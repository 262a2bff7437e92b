import QtQuick
import ElementQuiz

// A quiz-length button with the stored record of that length.
Item {
    id: choice
    property int count: 10
    property alias target: button.target
    property alias method: button.method
    property alias record: recordPanel
    property bool portrait: false
    property real unit: 16
    // The game's own texts in the player's language, for screen readers.
    property var texts: ({})
    height: portrait ? unit * 3 : button.height + unit * 0.6 + recordPanel.height

    PanelButton {
        id: button
        objectName: "quiz" + choice.count
        label.text: choice.count
        label.font.pixelSize: choice.unit * 1.5
        width: choice.portrait ? choice.width * 0.38 : choice.width
        height: choice.portrait ? choice.height : choice.unit * 4.4
        Accessible.name: (choice.texts.questions_count || "%1").arg(choice.count)
        Accessible.description: recordPanel.visible ? recordPanel.summary : (choice.texts.no_record || "")
    }
    RecordPanel {
        id: recordPanel
        objectName: "record" + choice.count
        fontSize: Math.max(12, choice.unit * 0.85)
        x: choice.portrait ? button.width + choice.unit * 0.5 : 0
        y: choice.portrait ? (choice.height - height) / 2 : button.height + choice.unit * 0.6
        width: choice.portrait ? choice.width - x : choice.width
        height: implicitHeight
        summary: (choice.texts.record_summary || "%1 %2 %3").arg(correct.text).arg(wrong.text)
                                                           .arg(parseInt(seconds.text))
    }
}
