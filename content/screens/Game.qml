import QtQuick
import ElementQuiz

// The game screen: the question, the live counters and the answer board.
Item {
    id: screen
    // The game's own texts in the screen's language, and the board's elements.
    readonly property var texts: GameContent.ownTexts(manager.textLanguage)
    readonly property var elements: GameContent.elements()

    Manager {
        id: manager
        adMan: advert
        taustat: GameContent.backdrops("Game")
        content: GameContent
        vastaukset: GameContent.answers()
        tausta: backdrop
        ac: sounds
        endScreen: results.panel
        endBG: results.backdrop
        oikeita: correctCount
        vaaria: wrongCount
        aika: clock
        kysymys: question
        metalli: legend.metal
        puolimetalli: legend.metalloid
        epametalli: legend.nonmetal
        oikeitaTulos: results.resultRow.correct
        oikeitaEnnatys: results.recordRow.correct
        vaariaTulos: results.resultRow.wrong
        vaariaEnnatys: results.recordRow.wrong
        aikaTulos: results.resultRow.seconds
        aikaEnnatys: results.recordRow.seconds
        loppu: results.title
        tulos: results.resultRow.title
        enkka: results.recordRow.title
        uusi: results.tryAgain.label
        valikkoon: results.toMenu.label
        review.elements: screen.elements
    }
    AudioController {
        id: sounds
        loseSound: SoundClip { source: GameContent.url("sounds/lose.wav") }
        clickSound: SoundClip { source: GameContent.url("sounds/click.wav") }
        collectSound: SoundClip { source: GameContent.url("sounds/collect.wav") }
    }
    Interstitial {
        id: advert
        iosUnitId: GameContent.adverts().iosUnitId
        androidUnitId: GameContent.adverts().androidUnitId
    }

    // Layout: in landscape the question and counters sit in the empty middle of the
    // table's top rows; in portrait they stand above the board.
    readonly property bool portrait: height > width * 1.05
    readonly property real margin: Math.max(4, Math.min(width, height) * 0.02)
    readonly property real boardRows: 9.35   // seven periods, a gap, two rows below
    readonly property real cellWidth: (width - 2 * margin) / 18
    // In portrait the cells may grow taller than wide, up to most of the height, so they
    // stay easy to hit; the question takes the rest above the board.
    readonly property real cellHeight: portrait
        ? Math.min((height * 0.64 - margin) / boardRows, cellWidth * 1.8)
        : Math.min((height - 2 * margin) / boardRows, cellWidth * 1.1)
    readonly property real headerHeight: portrait ? height - 2 * margin - boardRows * cellHeight : 0
    readonly property real textSize: portrait ? Math.max(14, Math.min(width * 0.045, 26))
                                              : Math.max(12, Math.min(cellHeight * 0.45, cellWidth * 0.5))

    Image {
        id: backdrop
        anchors.fill: parent
        fillMode: Image.PreserveAspectCrop
        smooth: true
        asynchronous: false
    }

    Item {
        id: board
        width: cellWidth * 18
        height: cellHeight * boardRows
        x: margin
        y: portrait ? screen.height - margin - height : (screen.height - height) / 2

        Repeater {
            id: cells
            model: screen.elements
            ElementCell {
                required property var modelData
                number: modelData.number
                symbol: modelData.symbol
                kind: modelData.kind
                target: manager
                objectName: "cell" + modelData.number
                method: "vastaa" + modelData.number
                x: (modelData.column - 1) * cellWidth
                y: (modelData.row > 7 ? modelData.row - 1.65 : modelData.row - 1) * cellHeight
                width: cellWidth
                height: cellHeight
            }
        }

        // Feedback on every answer: a flash on the cell tapped and, after a wrong one, the
        // right cell picked out while the next question is already up.
        CellMarker {
            id: rightCellMarker
            objectName: "rightCellMarker"
            readonly property Item cell: cells.itemAt(manager.lastAnswer - 1)
            visible: false
            correct: true
            x: cell ? cell.x : 0
            y: cell ? cell.y : 0
            width: cellWidth
            height: cellHeight
        }
        AnswerFlash {
            id: tapFlash
            objectName: "tapFlash"
            readonly property Item cell: cells.itemAt(manager.lastTapped - 1)
            x: cell ? cell.x : 0
            y: cell ? cell.y : 0
            width: cellWidth
            height: cellHeight
        }
        Connections {
            target: manager
            // The results put the feedback of the last answer away.
            function onStageChanged() {
                if (manager.resultsShown)
                    rightCellMarker.stop()
            }
            function onAnswerGiven() {
                tapFlash.start(manager.lastCorrect)
                if (manager.lastCorrect)
                    rightCellMarker.stop()
                else
                    rightCellMarker.pulse()
            }
        }

        // A mistake from the results, on the board: the right cell and the one tapped.
        Repeater {
            model: manager.review.chosen ? [[manager.review.chosen.answer, true], [manager.review.chosen.tapped, false]] : []
            CellMarker {
                required property var modelData
                readonly property Item cell: cells.itemAt(modelData[0] - 1)
                objectName: modelData[1] ? "reviewAnswer" : "reviewTapped"
                correct: modelData[1]
                x: cell ? cell.x : 0
                y: cell ? cell.y : 0
                width: cellWidth
                height: cellHeight
            }
        }
    }

    // Where the question, the counters and the legend go.
    Item {
        id: header
        x: portrait ? margin : board.x + 2 * cellWidth
        y: portrait ? margin : board.y
        width: portrait ? screen.width - 2 * margin : 10 * cellWidth
        height: portrait ? headerHeight - margin : 3 * cellHeight
    }

    Row {
        id: counters
        spacing: textSize * 0.6
        x: portrait ? header.x : board.x + 12 * cellWidth + cellWidth * 0.2
        y: portrait ? header.y : board.y
        height: portrait ? textSize * 1.8 : cellHeight
        ScoreMark { kind: "correct"; color: Colours.correct; width: textSize; height: width; anchors.verticalCenter: parent.verticalCenter }
        Text { id: correctCount; text: "0"; color: Colours.text; font.pixelSize: textSize; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        ScoreMark { kind: "wrong"; color: Colours.wrong; width: textSize * 0.9; height: width; anchors.verticalCenter: parent.verticalCenter }
        Text { id: wrongCount; text: "0"; color: Colours.text; font.pixelSize: textSize; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        ScoreMark { kind: "time"; color: Colours.text; width: textSize; height: width; anchors.verticalCenter: parent.verticalCenter }
        Text { id: clock; text: "0 s"; color: Colours.text; font.pixelSize: textSize; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
    }

    Text {
        id: question
        objectName: "question"
        // The notice that progress could not be saved, when shown, takes the top of this space.
        readonly property real noticeRoom: saveNotice.visible ? saveNotice.height + margin * 0.3 : 0
        x: header.x
        y: (portrait ? counters.y + counters.height : header.y) + noticeRoom
        width: header.width
        height: (portrait ? header.height - counters.height - legend.height : 2 * cellHeight) - noticeRoom
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 10
        font.pixelSize: Math.max(16, Math.min(height * 0.42, width * 0.075))
        font.bold: true
        color: Colours.text
        style: Text.Outline
        styleColor: "#80000000"
    }

    Legend {
        id: legend
        x: header.x
        y: portrait ? header.y + header.height - height : board.y + 2 * cellHeight
        width: header.width
        height: portrait ? textSize * 1.6 : cellHeight
        fontSize: Math.min(textSize * 0.85, height * 0.5)
    }

    // Shown while progress cannot be saved, above the question and over the results too: a
    // new record may be unsaved.
    SaveNoticeBar {
        id: saveNotice
        unit: textSize * 0.8
        maximumWidth: header.width
        x: header.x + (header.width - width) / 2
        y: portrait ? counters.y + counters.height : header.y
    }

    // The right cell after a wrong answer, for a moment, while the next question is up.
    Rectangle {
        id: rightCellNote
        objectName: "rightCellNote"
        x: legend.x
        y: legend.y
        width: legend.width
        height: legend.height
        visible: rightCellMarker.visible
        opacity: rightCellMarker.opacity
        radius: height * 0.25
        color: Colours.panel
        Text {
            anchors.fill: parent
            anchors.margins: parent.height * 0.1
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            text: (screen.texts.right_cell_was || "%1").arg(manager.lastAnswerName + " (" + manager.lastAnswerSymbol + ")")
            color: Colours.text
            font.pixelSize: legend.fontSize
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 8
        }
    }

    // How far the quiz is, and the way out of it: at the end of the counters' line when
    // tall, in the corner under the board's first two columns when wide.
    Text {
        id: progress
        objectName: "progress"
        visible: manager.questionCount > 0
        x: portrait ? leaveButton.x - width - textSize * 0.5 : board.x
        y: portrait ? counters.y : board.y + 7.1 * cellHeight
        width: portrait ? textSize * 4 : 2 * cellWidth - cellWidth * 0.1
        height: portrait ? counters.height : cellHeight * 0.75
        horizontalAlignment: portrait ? Text.AlignRight : Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: manager.questionNumber + " / " + manager.questionCount
        color: Colours.text
        font.pixelSize: textSize
        font.bold: true
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
        Accessible.role: Accessible.StaticText
        Accessible.name: (screen.texts.question_of || "").arg(manager.questionNumber).arg(manager.questionCount)
    }
    LeaveButton {
        id: leaveButton
        objectName: "leaveQuiz"
        visible: manager.playing
        target: manager
        method: "leaveQuiz"
        x: portrait ? header.x + header.width - width : board.x
        y: portrait ? counters.y : board.y + 7.9 * cellHeight
        width: portrait ? textSize * 7 : 2 * cellWidth - cellWidth * 0.1
        height: portrait ? counters.height : cellHeight * 1.4
        fontSize: portrait ? textSize * 0.85 : Math.min(textSize * 0.85, cellWidth * 0.34)
        text: screen.texts.leave_quiz || ""
    }
    BackKey {
        target: manager
        method: "goBack"
    }

    // A mistake on the board: the question and both cells, and the way back to the results.
    // The board only shows it; its taps go nowhere.
    ButtonArea {
        anchors.fill: parent
        visible: reviewBar.visible
    }
    Rectangle {
        id: reviewBar
        objectName: "reviewBar"
        readonly property var mistake: manager.review.chosen
        visible: mistake !== null
        x: header.x
        y: header.y
        width: header.width
        height: header.height
        radius: textSize * 0.5
        color: Colours.panel
        Column {
            anchors.centerIn: parent
            width: parent.width - parent.height * 0.1
            spacing: Math.min(parent.height * 0.04, textSize * 0.4)
            Text {
                id: reviewQuestion
                width: parent.width
                height: Math.min(reviewBar.height * 0.4, textSize * 3.2)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: reviewBar.mistake ? reviewBar.mistake.question : ""
                color: Colours.text
                font.pixelSize: Math.max(12, Math.min(textSize * 1.4, height * 0.6))
                font.bold: true
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 9
            }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width, textSize * 24)
                height: Math.min(reviewBar.height * 0.22, textSize * 1.8)
                AnswerChip {
                    width: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    correct: true
                    symbol: reviewBar.mistake ? reviewBar.mistake.answerSymbol : ""
                    name: reviewBar.mistake ? reviewBar.mistake.answerName : ""
                    fontSize: Math.min(textSize, parent.height * 0.55)
                }
                AnswerChip {
                    width: parent.width / 2
                    anchors.verticalCenter: parent.verticalCenter
                    correct: false
                    symbol: reviewBar.mistake ? reviewBar.mistake.tappedSymbol : ""
                    name: reviewBar.mistake ? reviewBar.mistake.tappedName : ""
                    fontSize: Math.min(textSize, parent.height * 0.55)
                }
            }
            PanelButton {
                objectName: "backToResults"
                target: manager.review
                method: "backToResults"
                anchors.horizontalCenter: parent.horizontalCenter
                width: Math.min(parent.width * 0.6, textSize * 14)
                height: Math.min(reviewBar.height * 0.3, textSize * 2.4)
                label.text: screen.texts.back_to_results || ""
                label.font.pixelSize: Math.min(height * 0.42, textSize)
            }
        }
    }

    ResultsPanel {
        id: results
        anchors.fill: parent
        quiz: manager
        texts: screen.texts
    }
}
