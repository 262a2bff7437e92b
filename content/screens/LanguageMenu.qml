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

    readonly property real margin: Math.max(8, Math.min(width, height) * 0.03)
    // Buttons at least 48 px high and wide enough for "Bahasa Indonesia".
    readonly property real buttonHeight: Math.max(48, Math.min(height * 0.085, 72))
    readonly property int columns: Math.max(2, Math.min(8, Math.floor((width - 2 * margin) / Math.max(190, buttonHeight * 2.8))))
    readonly property real spacing: buttonHeight * 0.18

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

    Flickable {
        id: list
        objectName: "languageList"
        x: margin
        y: heading.y + heading.height + spacing
        width: screen.width - 2 * margin
        height: screen.height - y - margin
        contentWidth: width
        contentHeight: grid.height
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        // Buttons take the touch once the finger stops moving, so a flick still scrolls.
        pressDelay: 80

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
                    width: grid.buttonWidth
                    height: screen.buttonHeight
                }
            }
        }
    }
}
