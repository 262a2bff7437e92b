import QtQuick
import ElementQuiz

// The table to look over: no question; a tapped cell shows its element's name, symbol,
// number and class, and the quiz's question about it, in the player's language.
Item {
    id: screen
    readonly property var texts: GameContent.ownTexts(explorer.textLanguage)
    readonly property var tableTexts: GameContent.tableTexts(explorer.textLanguage)

    ExploreBoard {
        id: explorer
        content: GameContent
        taustat: GameContent.backdrops("Game")
        tausta: backdrop
        ac: sounds
    }
    AudioController {
        id: sounds
        loseSound: SoundClip { source: GameContent.url("sounds/lose.wav") }
        clickSound: SoundClip { source: GameContent.url("sounds/click.wav") }
        collectSound: SoundClip { source: GameContent.url("sounds/collect.wav") }
    }
    BackKey { target: explorer; method: "goBack" }
    // A tapped element's card is said without the focus moving.
    Announcer {
        id: speech
        Accessible.role: Accessible.Notification
        Accessible.name: message
    }
    Connections {
        target: explorer
        function onChosenChanged() { speech.say(card.Accessible.name) }
    }

    readonly property real margin: Math.max(3, Math.min(width, height) * 0.008)
    readonly property bool tall: height > width
    // Held tall, the element's card stands above the board. Held wide, it takes the board's
    // empty top and the question about the element a strip above the board, as high as the
    // board leaves free and room for two lines at least.
    readonly property real cardRoom: tall ? height * 0.27 : 0
    readonly property real spareHeight: height - 2 * margin - (width - 2 * margin) / 18 * 1.15 * 9.3
    readonly property real factRoom: tall ? 0 : Math.min(Math.max(44, spareHeight), Math.max(44, height * 0.12))

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }

    Board {
        id: board
        elements: GameContent.elements()
        controller: explorer
        picked: explorer.chosen
        alignTop: screen.tall
        Accessible.name: screen.texts.periodic_table || ""
        x: margin
        y: margin + cardRoom + factRoom
        width: screen.width - 2 * margin
        height: screen.height - y - margin
    }
    readonly property real textSize: board.textSize
    readonly property rect corner: Qt.rect(board.x + board.cornerRoom.x, board.y + board.cornerRoom.y,
                                           board.cornerRoom.width, board.cornerRoom.height)

    Rectangle {
        id: card
        objectName: "elementCard"
        readonly property real fontSize: Math.max(12, Math.min(height * 0.16, width * 0.06, 30))
        x: screen.tall ? margin : board.x + board.innerRoom.x
        y: screen.tall ? margin : board.y + board.innerRoom.y
        width: screen.tall ? screen.width - 2 * margin : board.innerRoom.width
        height: screen.tall ? cardRoom - margin : board.innerRoom.height - board.cellHeight * 0.1
        radius: fontSize * 0.5
        color: Colours.panel
        Accessible.role: Accessible.StaticText
        Accessible.name: explorer.chosen === 0 ? hint.text
            : [nameLabel.text, explorer.symbol, numberLabel.text, factLabel.text].join(". ")

        Text {
            id: hint
            visible: explorer.chosen === 0
            anchors.fill: parent
            anchors.margins: card.fontSize * 0.5
            text: screen.texts.tap_an_element || ""
            color: Colours.text
            font.pixelSize: card.fontSize
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            Accessible.ignored: true
        }
        Item {
            visible: explorer.chosen !== 0
            anchors.fill: parent
            anchors.margins: card.fontSize * 0.4
            ElementCellFace {
                id: tile
                width: Math.min(parent.height * 0.9, parent.width * 0.22)
                height: width
                anchors.verticalCenter: parent.verticalCenter
                symbol: explorer.symbol
                kind: explorer.kind
                fill: Colours.fill(explorer.kind)
                ink: Colours.ink(explorer.kind)
                pressedFill: Colours.pressed
            }
            Column {
                id: details
                x: tile.width + card.fontSize * 0.5
                width: parent.width - x
                height: parent.height
                spacing: card.fontSize * 0.15
                Text {
                    id: nameLabel
                    objectName: "elementName"
                    width: parent.width
                    height: parent.height * (screen.tall ? 0.34 : 0.6) - parent.spacing
                    text: explorer.name
                    color: Colours.text
                    font.pixelSize: card.fontSize * 1.4
                    font.bold: true
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    Accessible.ignored: true
                }
                Text {
                    id: numberLabel
                    objectName: "elementNumber"
                    width: parent.width
                    height: parent.height * (screen.tall ? 0.22 : 0.4)
                    text: (screen.texts.atomic_number || "%1").arg(explorer.chosen) + " · " + explorer.className
                    color: Colours.text
                    font.pixelSize: card.fontSize
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 12
                    Accessible.ignored: true
                }
            }
        }
    }

    // The quiz's question about the element: under its name held tall, above the board held
    // wide.
    Text {
        id: factLabel
        objectName: "elementFacts"
        visible: explorer.chosen !== 0
        readonly property real inset: card.fontSize * 0.4
        x: screen.tall ? card.x + tile.width + 2 * inset + card.fontSize * 0.5 : margin + inset
        y: screen.tall ? card.y + inset + (card.height - 2 * inset) * 0.56 : margin
        width: screen.tall ? card.x + card.width - inset - x : screen.width - 2 * margin - 2 * inset
        height: screen.tall ? (card.height - 2 * inset) * 0.44 : factRoom - margin
        text: explorer.facts.length > 0 ? explorer.facts.join("\n") : ""
        color: Colours.text
        font.pixelSize: Math.max(12, Math.min(card.fontSize, height * 0.45))
        font.italic: true
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: screen.tall ? Text.AlignLeft : Text.AlignHCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        style: Text.Outline
        styleColor: "#80000000"
        Accessible.ignored: true
    }

    LeaveButton {
        id: back
        objectName: "exploreToMenu"
        target: explorer
        method: "toMenu"
        x: corner.x
        y: corner.y + (board.sideways ? 0 : board.cellHeight * 0.3)
        width: corner.width - board.cellWidth * 0.1
        height: board.cellHeight * (board.sideways ? 1.6 : 1.4)
        fontSize: Math.max(12, Math.min(textSize * 0.85, board.cellWidth * 0.34))
        text: screen.tableTexts.quizMenu || ""
    }
}
