import QtQuick
import ElementQuiz

// The quiz menu: a button per quiz length, each above (or beside) its stored record.
Item {
    id: screen

    QuizMenu {
        id: menu
        enkka10: mode10.record
        enkka25: mode25.record
        enkka50: mode50.record
        enkka75: mode75.record
        enkka100: mode100.record
        oikeita10: mode10.record.correct
        vaaria10: mode10.record.wrong
        aika10: mode10.record.seconds
        oikeita25: mode25.record.correct
        vaaria25: mode25.record.wrong
        aika25: mode25.record.seconds
        oikeita50: mode50.record.correct
        vaaria50: mode50.record.wrong
        aika50: mode50.record.seconds
        oikeita75: mode75.record.correct
        vaaria75: mode75.record.wrong
        aika75: mode75.record.seconds
        oikeita100: mode100.record.correct
        vaaria100: mode100.record.wrong
        aika100: mode100.record.seconds
        taustat: GameContent.backdrops("GameMenu")
        tausta: backdrop
        title: titleLabel
        kieli: languageButton.label
        ac: sounds
    }
    AudioController {
        id: sounds
        loseSound: SoundClip { source: GameContent.url("sounds/lose.wav") }
        clickSound: SoundClip { source: GameContent.url("sounds/click.wav") }
        collectSound: SoundClip { source: GameContent.url("sounds/collect.wav") }
    }

    // Landscape: the five lengths side by side; portrait: one under the other, the
    // record beside its button.
    readonly property bool portrait: height > width
    readonly property real margin: Math.max(8, Math.min(width, height) * 0.04)
    readonly property var texts: {
        const own = GameContent.ownTexts(menu.lang)
        return Object.keys(own).length > 0 ? own : GameContent.ownTexts("fi")
    }
    readonly property real unit: Math.max(14, Math.min(height * (portrait ? 0.032 : 0.05), width * (portrait ? 0.05 : 0.028)))

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }

    Text {
        id: titleLabel
        // A notice that progress cannot be saved takes its place meanwhile.
        visible: !saveNotice.visible
        x: margin
        y: margin
        width: screen.width - 2 * margin
        height: unit * 3
        text: "Valitse kysymysten määrä"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
        color: Colours.text
        font.pixelSize: unit * 1.6
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        style: Text.Outline
        styleColor: "#80000000"
    }

    Grid {
        id: modes
        readonly property real cellWidth: portrait ? screen.width - 2 * margin
                                                   : (screen.width - 2 * margin - 4 * spacing) / 5
        columns: portrait ? 1 : 5
        spacing: unit * (portrait ? 0.7 : 0.8)
        anchors.horizontalCenter: parent.horizontalCenter
        // Centred between the title and the language button when there is room.
        y: Math.max(titleLabel.y + titleLabel.height + unit,
                    (titleLabel.y + titleLabel.height + ways.y - height) / 2)
        QuizModeChoice { id: mode10; texts: screen.texts; count: 10; method: "kymmenen"; target: menu; portrait: screen.portrait; width: modes.cellWidth; unit: screen.unit }
        QuizModeChoice { id: mode25; texts: screen.texts; count: 25; method: "kakskytviisi"; target: menu; portrait: screen.portrait; width: modes.cellWidth; unit: screen.unit }
        QuizModeChoice { id: mode50; texts: screen.texts; count: 50; method: "viisikymmenta"; target: menu; portrait: screen.portrait; width: modes.cellWidth; unit: screen.unit }
        QuizModeChoice { id: mode75; texts: screen.texts; count: 75; method: "seitsemankytviisi"; target: menu; portrait: screen.portrait; width: modes.cellWidth; unit: screen.unit }
        QuizModeChoice { id: mode100; texts: screen.texts; count: 100; method: "sata"; target: menu; portrait: screen.portrait; width: modes.cellWidth; unit: screen.unit }
    }

    // Shown while progress cannot be saved (the records may then be behind), in the title's
    // place, so that it covers no button whatever the menu holds.
    SaveNoticeBar {
        id: saveNotice
        unit: screen.unit * 0.8
        maximumWidth: titleLabel.width
        x: (screen.width - width) / 2
        y: titleLabel.y + Math.max(0, (titleLabel.height - height) / 2)
    }

    // Beside the quizzes: a practice round, the table to look over, what the player knows,
    // and the way back to the language choice. One row when wide, two when held upright.
    Grid {
        id: ways
        readonly property int count: 4
        columns: portrait ? 2 : count
        spacing: unit * 0.5
        readonly property real buttonWidth: Math.min(unit * 12,
            (screen.width - 2 * margin - (columns - 1) * spacing) / columns)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: margin
        PanelButton {
            objectName: "practise"
            target: menu
            method: "practise"
            label.text: screen.texts.practise || ""
            width: ways.buttonWidth
            height: unit * 2.6
        }
        PanelButton {
            objectName: "explore"
            target: menu
            method: "explore"
            label.text: screen.texts.explore || ""
            width: ways.buttonWidth
            height: unit * 2.6
        }
        PanelButton {
            objectName: "whatYouKnow"
            target: menu
            method: "showKnowledge"
            label.text: screen.texts.what_you_know || ""
            width: ways.buttonWidth
            height: unit * 2.6
        }
        PanelButton {
            id: languageButton
            objectName: "languageMenu"
            target: menu
            method: "vaihdaKieli"
            label.text: "Kielivalikko"
            width: ways.buttonWidth
            height: unit * 2.6
        }
    }
}
