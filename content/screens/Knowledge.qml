import QtQuick
import ElementQuiz

// What the player knows: the board coloured by the history of each element (not seen,
// learning, known), with the count of known elements.
Item {
    id: screen
    readonly property var texts: GameContent.ownTexts(knowledge.textLanguage)
    readonly property var tableTexts: GameContent.tableTexts(knowledge.textLanguage)
    readonly property var stateNames: [texts.not_seen || "", texts.learning || "", texts.known || ""]

    KnowledgeBoard {
        id: knowledge
        content: GameContent
        taustat: GameContent.backdrops("GameMenu")
        tausta: backdrop
        ac: sounds
    }
    AudioController {
        id: sounds
        loseSound: SoundClip { source: GameContent.url("sounds/lose.wav") }
        clickSound: SoundClip { source: GameContent.url("sounds/click.wav") }
        collectSound: SoundClip { source: GameContent.url("sounds/collect.wav") }
    }
    BackKey { target: knowledge; method: "goBack" }
    // The element tapped is said without the focus moving.
    Announcer {
        id: speech
        Accessible.role: Accessible.Notification
        Accessible.name: message
    }
    Connections {
        target: knowledge
        function onChosenChanged() { speech.say(title.text) }
    }

    readonly property real margin: Math.max(3, Math.min(width, height) * 0.008)
    readonly property bool tall: height > width
    readonly property real headRoom: tall ? Math.max(60, height * 0.1) : 0

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }

    Board {
        id: board
        elements: GameContent.elements()
        states: knowledge.states
        stateNames: screen.stateNames
        controller: knowledge
        picked: knowledge.chosen
        Accessible.name: screen.texts.what_you_know || ""
        x: margin
        y: margin + headRoom
        width: screen.width - 2 * margin
        height: screen.height - y - margin
    }
    readonly property real textSize: board.textSize
    readonly property rect inner: Qt.rect(board.x + board.innerRoom.x, board.y + board.innerRoom.y,
                                          board.innerRoom.width, board.innerRoom.height)
    readonly property rect corner: Qt.rect(board.x + board.cornerRoom.x, board.y + board.cornerRoom.y,
                                           board.cornerRoom.width, board.cornerRoom.height)

    // The title and the count: above the board when it lies on its side, in the left half of
    // its empty top when it stands upright, the legend in the right half.
    Column {
        id: head
        x: board.sideways ? margin : inner.x
        y: board.sideways ? margin : inner.y
        width: board.sideways ? screen.width - 2 * margin : inner.width * 0.5
        readonly property real room: board.sideways ? board.y + board.innerRoom.y - 2 * board.cellHeight - 2 * margin
                                                    : 3 * board.cellHeight
        // The title, or the element tapped with what the player knows of it.
        Text {
            id: title
            objectName: "knowledgeTitle"
            width: parent.width
            height: head.room * 0.5
            text: knowledge.chosen === 0 ? (screen.texts.what_you_know || "")
                : knowledge.chosenName + " · " + screen.stateNames[knowledge.states[knowledge.chosen - 1]]
            color: Colours.text
            font.pixelSize: Math.max(12, Math.min(height * 0.8, 40))
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.Wrap
            style: Text.Outline
            styleColor: "#80000000"
        }
        Text {
            objectName: "knownCount"
            width: parent.width
            height: head.room * 0.5
            text: (screen.texts.known_count || "%1 / %2").arg(knowledge.known).arg(knowledge.total)
            color: Colours.text
            font.pixelSize: Math.max(12, Math.min(height * 0.7, 30))
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.Wrap
            style: Text.Outline
            styleColor: "#80000000"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
    }

    KnowledgeLegend {
        id: legend
        names: screen.stateNames
        counts: [knowledge.notSeen, knowledge.learning, knowledge.known]
        stacked: true
        fontSize: Math.max(12, Math.min(textSize * 0.8, board.sideways ? inner.width * 0.11 : board.cellHeight * 0.42))
        x: board.sideways ? inner.x + board.cellWidth * 0.1 : inner.x + inner.width * 0.52
        width: board.sideways ? inner.width - board.cellWidth * 0.2 : inner.width * 0.48
        y: board.sideways ? inner.y + board.cellHeight * 0.2 : inner.y + (3 * board.cellHeight - height) / 2
    }

    PanelButton {
        objectName: "knowledgePractise"
        target: knowledge
        method: "practise"
        x: board.sideways ? inner.x + board.cellWidth * 0.1 : inner.x + inner.width + board.cellWidth * 0.1
        y: board.sideways ? inner.y + inner.height - height - board.cellHeight * 0.2 : inner.y + board.cellHeight * 0.05
        width: board.sideways ? inner.width - board.cellWidth * 0.2 : 5 * board.cellWidth - board.cellWidth * 0.2
        height: board.sideways ? board.cellHeight * 1.8 : board.cellHeight * 0.9
        label.text: screen.texts.practise || ""
    }

    LeaveButton {
        objectName: "knowledgeToMenu"
        target: knowledge
        method: "toMenu"
        x: corner.x
        y: corner.y + (board.sideways ? 0 : board.cellHeight * 0.3)
        width: corner.width - board.cellWidth * 0.1
        height: board.cellHeight * (board.sideways ? 1.6 : 1.4)
        fontSize: Math.max(12, Math.min(textSize * 0.85, board.cellWidth * 0.34))
        text: screen.tableTexts.quizMenu || ""
    }
}
