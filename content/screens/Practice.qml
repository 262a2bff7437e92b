import QtQuick
import ElementQuiz

// A practice round: the quiz's board and feedback on ten elements the player is due to see
// again or has missed most; its own results at the end.
Item {
    id: screen
    readonly property var texts: GameContent.ownTexts(round.textLanguage)
    readonly property var tableTexts: GameContent.tableTexts(round.textLanguage)

    PracticeRound {
        id: round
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
    BackKey { target: round; method: "goBack" }
    // What a screen reader says as the round goes on.
    Announcer {
        id: speech
        Accessible.role: Accessible.Notification
        Accessible.name: message
    }
    Connections {
        target: round
        function onSpokenChanged() { speech.say(round.spoken) }
    }

    readonly property real margin: Math.max(3, Math.min(width, height) * 0.008)
    readonly property bool tall: height > width
    readonly property real questionRoom: Math.max(56, height * 0.09)

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
    }

    Board {
        id: board
        elements: GameContent.elements()
        controller: round
        enabled: round.playing
        Accessible.name: screen.texts.periodic_table || ""
        x: margin
        y: tall ? margin + questionRoom : margin
        width: screen.width - 2 * margin
        height: screen.height - y - margin
    }
    readonly property real textSize: board.textSize
    // The board's empty parts, in the screen's coordinates.
    readonly property rect inner: Qt.rect(board.x + board.innerRoom.x, board.y + board.innerRoom.y,
                                          board.innerRoom.width, board.innerRoom.height)
    readonly property rect corner: Qt.rect(board.x + board.cornerRoom.x, board.y + board.cornerRoom.y,
                                           board.cornerRoom.width, board.cornerRoom.height)

    // The feedback of the quiz: a flash on the cell tapped and the right cell picked out.
    CellMarker {
        id: rightCellMarker
        readonly property Item cell: board.cellAt(round.lastAnswer)
        visible: false
        correct: true
        parent: cell ? cell.parent : board
        x: cell ? cell.x : 0
        y: cell ? cell.y : 0
        width: board.cellWidth
        height: board.cellHeight
    }
    AnswerFlash {
        id: tapFlash
        readonly property Item cell: board.cellAt(round.lastTapped)
        parent: cell ? cell.parent : board
        x: cell ? cell.x : 0
        y: cell ? cell.y : 0
        width: board.cellWidth
        height: board.cellHeight
    }
    Connections {
        target: round
        function onAnswerGiven() {
            tapFlash.start(round.lastCorrect)
            if (round.lastCorrect)
                rightCellMarker.stop()
            else
                rightCellMarker.pulse()
        }
        function onStageChanged() {
            if (round.resultsShown) {
                rightCellMarker.stop()
                results.focusFirst()
            }
        }
    }

    Text {
        id: question
        objectName: "question"
        x: board.sideways ? margin : inner.x
        y: board.sideways ? margin : inner.y
        width: board.sideways ? screen.width - 2 * margin : inner.width
        height: board.sideways ? board.y + board.innerRoom.y - board.cellHeight * 2 - 2 * margin : 2 * board.cellHeight
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        font.pixelSize: Math.max(12, Math.min(height * 0.62, 64))
        font.bold: true
        color: Colours.text
        style: Text.Outline
        styleColor: "#80000000"
        text: round.question
        Accessible.role: Accessible.StaticText
        Accessible.name: (screen.texts.question || "") + ": " + text
    }

    Grid {
        id: counters
        columns: board.sideways ? 2 : 4
        columnSpacing: textSize * 0.45
        rowSpacing: textSize * 0.3
        verticalItemAlignment: Grid.AlignVCenter
        x: board.sideways ? inner.x + board.cellWidth * 0.2 : inner.x + inner.width + board.cellWidth * 0.2
        y: board.sideways ? inner.y + board.cellHeight * 0.1 : inner.y + (board.cellHeight - height) / 2
        ScoreMark { kind: "correct"; color: Colours.correct; width: textSize; height: width; Accessible.ignored: true }
        Text {
            text: round.right; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: (screen.texts.right_answers || "") + ": " + text
        }
        ScoreMark { kind: "wrong"; color: Colours.wrong; width: textSize * 0.9; height: width; Accessible.ignored: true }
        Text {
            text: round.wrong; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: (screen.texts.wrong_answers || "") + ": " + text
        }
    }

    // The right cell after a wrong answer, for a moment, while the next question is up.
    Rectangle {
        id: rightCellNote
        x: board.sideways ? inner.x : inner.x
        y: board.sideways ? counters.y + counters.height + textSize : inner.y + 2 * board.cellHeight
        width: inner.width
        height: board.sideways ? inner.y + inner.height - y : board.cellHeight
        visible: rightCellMarker.visible
        opacity: rightCellMarker.opacity
        radius: Math.min(width, height) * 0.25
        color: Colours.panel
        Text {
            anchors.fill: parent
            anchors.margins: Math.min(parent.width, parent.height) * 0.1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: (screen.texts.right_cell_was || "%1").arg(round.lastAnswerName + " (" + round.lastAnswerSymbol + ")")
            color: Colours.text
            font.pixelSize: Math.max(12, textSize * 0.85)
            font.bold: true
            wrapMode: Text.Wrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
    }

    Text {
        id: progress
        objectName: "progress"
        x: corner.x
        y: corner.y
        width: corner.width - board.cellWidth * 0.1
        height: board.cellHeight * 0.75
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: Math.max(1, round.questionNumber) + " / " + round.questionCount
        color: Colours.text
        font.pixelSize: textSize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: (screen.texts.question_of || "").arg(round.questionNumber).arg(round.questionCount)
    }
    LeaveButton {
        objectName: "leavePractice"
        visible: round.playing
        target: round
        method: "leave"
        x: corner.x
        y: corner.y + board.cellHeight * 0.8
        width: corner.width - board.cellWidth * 0.1
        height: board.cellHeight * (board.sideways ? 1.15 : 1.4)
        fontSize: Math.max(12, Math.min(textSize * 0.85, board.cellWidth * 0.34))
        text: screen.texts.leave_quiz || ""
    }

    PracticeResults {
        id: results
        anchors.fill: parent
        round: round
        texts: screen.texts
        menuCaption: screen.tableTexts.quizMenu || ""
    }
}
