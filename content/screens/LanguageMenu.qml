import QtQuick
import ElementQuiz

// The language screen: one button per interface language, captioned in that language.
Item {
    id: screen

    LanguageController {
        id: controller
        ac: sounds
        taustat: GameContent.backdrops("LanguageMenu")
        tausta: backdrop
    }
    // The advertising service starts when the game opens, on this first screen.
    AdMana {
        androidGameId: GameContent.adverts().androidGameId
        iOSGameId: GameContent.adverts().iOSGameId
        testMode: GameContent.adverts().testMode
    }
    AudioController {
        id: sounds
        loseSound: SoundClip { source: GameContent.url("sounds/lose.wav") }
        clickSound: SoundClip { source: GameContent.url("sounds/click.wav") }
        collectSound: SoundClip { source: GameContent.url("sounds/collect.wav") }
    }

    // No language is chosen yet: a screen reader names the list in the device's language
    // where the game has it (Turkish is "tu" here, Traditional Chinese "zhtw"), else English.
    readonly property var texts: {
        const locale = Qt.locale().name.toLowerCase()
        const code = locale === "zh_tw" || locale === "zh_hk" ? "zhtw"
                   : locale.startsWith("tr") ? "tu" : locale.split("_")[0]
        const own = GameContent.ownTexts(code)
        return Object.keys(own).length > 0 ? own : GameContent.ownTexts("en")
    }

    readonly property real margin: Math.max(8, Math.min(width, height) * 0.03)
    // Buttons at least 48 px high and wide enough for "Bahasa Indonesia".
    readonly property real buttonHeight: Math.max(48, Math.min(height * 0.085, 72))
    readonly property int columns: Math.max(2, Math.min(8, Math.floor((width - 2 * margin) / Math.max(190, buttonHeight * 2.8))))
    readonly property real spacing: buttonHeight * 0.18
    // All captions at one size: the largest at which the widest fits its button on one line.
    // Measured only once the screen starts: a player with a stored language is sent on from
    // its creation step, and the 40 captions' scripts cost a font look-up each. Each caption
    // is measured in its own face, as its button draws it, so that both use the same fonts.
    readonly property real captionSize: buttonHeight * 0.42
    FontMetrics { id: captionMetrics; font.pixelSize: screen.captionSize; font.bold: true }
    readonly property real widestCaption: controller.started
        ? controller.widestCaption(captionMetrics.font) : 0
    readonly property real sharedCaptionSize: Math.max(12, Math.floor(Math.min(captionSize,
        captionSize * (grid.buttonWidth - 2 * buttonHeight * 0.12) * 0.96 / Math.max(1, widestCaption))))

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }

    Text {
        id: heading
        x: margin
        y: margin
        width: screen.width - 2 * margin
        height: buttonHeight * 1.1
        text: "Element Quiz"
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Accessible.ignored: !visible
        color: Colours.text
        font.pixelSize: buttonHeight * 0.6
        font.bold: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        style: Text.Outline
        styleColor: "#80000000"
    }

    // Shown while progress cannot be saved (no folder for the settings, say), and at the start
    // when the saved progress could not be read: under the heading, the list below it.
    SaveNoticeBar {
        id: saveNotice
        unit: Math.max(13.4, buttonHeight * 0.3)
        maximumWidth: screen.width - 2 * margin
        x: (screen.width - width) / 2
        y: heading.y + heading.height
    }

    Flickable {
        id: list
        objectName: "languageList"
        x: margin
        y: heading.y + heading.height + spacing + (saveNotice.visible ? saveNotice.height + spacing : 0)
        width: screen.width - 2 * margin
        height: screen.height - y - margin
        contentWidth: width
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Buttons take the touch once the finger stops moving, so a flick still scrolls.
        pressDelay: 80
        Accessible.role: Accessible.List
        Accessible.name: screen.texts.choose_language

        Grid {
            id: grid
            columns: screen.columns
            spacing: screen.spacing
            readonly property real buttonWidth: (list.width - (columns - 1) * spacing) / columns
            Repeater {
                // Made as the screen starts: with a language stored, the screen sends the
                // player on from its creation step and never builds its 40 buttons.
                model: controller.started ? controller.buttons : []
                PanelButton {
                    required property var modelData
                    objectName: modelData[1]
                    target: controller
                    method: modelData[1]
                    label.text: modelData[0]
                    face: modelData[2]
                    SpokenLanguage.tag: modelData[3]
                    fontSize: screen.sharedCaptionSize
                    width: grid.buttonWidth
                    height: screen.buttonHeight
                }
            }
        }
    }
}
