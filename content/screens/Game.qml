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
    // What a screen reader says as the quiz goes on: questions, outcomes, the results.
    Announcer {
        id: speech
        Accessible.role: Accessible.Notification
        Accessible.name: message
    }
    SpokenFeedback {
        quiz: manager
        announcer: speech
        texts: screen.texts
        shownQuestion: question.text
        resultsPanel: results.panel
    }

    // Layout. The table stands upright (periods as rows) when the window is wide; it lies on
    // its side (groups as rows, periods as columns) where that gives bigger cells, as on a
    // phone held upright. Either way the f-block follows the main table after a small gap.
    // Upright, the question and counters sit in the empty middle of the top rows; on its
    // side, the question stands above the board and the counters and legend fill the empty
    // corner of the first three periods.
    readonly property real margin: Math.max(3, Math.min(width, height) * 0.008)
    readonly property real blockGap: 0.3
    readonly property real span: 9 + blockGap   // seven periods, the gap, the f-block's two
    readonly property real uprightWidth: (width - 2 * margin) / 18
    readonly property real uprightHeight: Math.min((height - 2 * margin) / span, uprightWidth * 1.15)
    readonly property real questionRoom: Math.max(56, height * 0.09)
    readonly property real sideHeight: Math.min((height - 2 * margin - questionRoom) / 18,
                                                (width - 2 * margin) / span)
    readonly property real sideWidth: Math.min((width - 2 * margin) / span, sideHeight * 1.5)
    readonly property bool sideways: Math.min(sideWidth, sideHeight) > Math.min(uprightWidth, uprightHeight)
    readonly property real cellWidth: sideways ? sideWidth : uprightWidth
    readonly property real cellHeight: sideways ? sideHeight : uprightHeight
    // How many cells from the board's edge a row of the table lies: down the board upright,
    // across it on its side; the f-block's two rows come after the gap.
    function periodPlace(row) { return row > 7 ? row - 2 + blockGap : row - 1 }
    readonly property real textSize: sideways ? Math.max(14, Math.min(cellWidth * 0.5, 26))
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
        objectName: "board"
        width: sideways ? cellWidth * span : cellWidth * 18
        height: sideways ? cellHeight * 18 : cellHeight * span
        x: (screen.width - width) / 2
        y: sideways ? screen.height - margin - height : (screen.height - height) / 2
        // Under the results, and while it shows a mistake, nothing on the board takes the
        // focus or a tap.
        enabled: !results.backdrop.visible && !reviewBar.visible
        Accessible.role: Accessible.Grouping
        Accessible.name: texts.periodic_table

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
                x: (sideways ? periodPlace(modelData.row) : modelData.column - 1) * cellWidth
                y: (sideways ? modelData.column - 1 : periodPlace(modelData.row)) * cellHeight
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
    }

    // Where the question goes.
    Item {
        id: header
        x: sideways ? margin : board.x + 2 * cellWidth
        y: sideways ? margin : board.y
        width: sideways ? screen.width - 2 * margin : 10 * cellWidth
        height: sideways ? board.y - 2 * margin : 2 * cellHeight
    }

    Grid {
        id: counters
        // On its side a mistake shown on the board takes this corner.
        visible: !reviewSide.visible
        // Upright: one row right of the question; on its side: a mark and a count a line.
        columns: sideways ? 2 : 6
        columnSpacing: textSize * 0.45
        rowSpacing: textSize * 0.3
        verticalItemAlignment: Grid.AlignVCenter
        x: sideways ? board.x + cellWidth * 0.2 : board.x + 12 * cellWidth + cellWidth * 0.2
        y: sideways ? board.y + 2 * cellHeight + cellHeight * 0.1 : board.y + (cellHeight - height) / 2
        // Long counts are drawn smaller rather than over the board: upright the row ends
        // before the last group's first cell, on its side it keeps to the first three periods.
        readonly property real room: sideways ? 2.7 * cellWidth : 4.7 * cellWidth
        scale: Math.min(1, room / Math.max(1, implicitWidth))
        transformOrigin: sideways ? Item.TopLeft : Item.Left
        ScoreMark { kind: "correct"; color: Colours.correct; width: textSize; height: width; Accessible.ignored: true }
        Text {
            id: correctCount; text: "0"; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: texts.right_answers + ": " + text
            Accessible.ignored: !visible
        }
        ScoreMark { kind: "wrong"; color: Colours.wrong; width: textSize * 0.9; height: width; Accessible.ignored: true }
        Text {
            id: wrongCount; text: "0"; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: texts.wrong_answers + ": " + text
            Accessible.ignored: !visible
        }
        ScoreMark { kind: "time"; color: Colours.text; width: textSize; height: width; Accessible.ignored: true }
        Text {
            id: clock; text: "0 s"; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: texts.seconds + ": " + parseInt(text)
            Accessible.ignored: !visible
        }
    }

    Text {
        id: question
        objectName: "question"
        // Upright, a notice taller than the legend's row takes the bottom of this space.
        readonly property real noticeRoom: saveNotice.visible && !sideways
            ? Math.max(0, saveNotice.height - legend.height) : 0
        x: header.x
        y: header.y
        width: header.width
        height: header.height - noticeRoom
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        // Short questions (a name, a character or two) are drawn large; long ones shrink to fit.
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        font.pixelSize: Math.max(12, Math.min(height * 0.62, 64))
        font.bold: true
        color: Colours.text
        style: Text.Outline
        styleColor: "#80000000"
        Accessible.role: Accessible.StaticText
        Accessible.name: texts.question + ": " + text
        Accessible.ignored: !visible || text.length === 0
    }

    Legend {
        id: legend
        // The right-answer line takes its place for a moment.
        visible: !saveNotice.visible && !reviewSide.visible && !rightCellNote.visible
        stacked: sideways
        x: sideways ? board.x + cellWidth * 0.1 : header.x
        y: sideways ? counters.y + counters.height + textSize : board.y + 2 * cellHeight
        width: sideways ? 3 * cellWidth - cellWidth * 0.2 : header.width
        height: sideways ? board.y + 12 * cellHeight - y : cellHeight
        fontSize: sideways ? textSize * 0.8 : Math.min(textSize * 0.85, height * 0.5)
    }

    // Shown while progress cannot be saved, above the question; the results say it under
    // their record lines instead.
    SaveNoticeBar {
        id: saveNotice
        active: !(results.panel.visible && results.visible)
        endsStartNotice: true
        // While saving fails the notice takes the legend's place (every cell keeps its mark),
        // so that it hides no cell and leaves the question its room. Its text at 12 px or more.
        unit: Math.max(13.4, textSize * 0.8)
        sidePadding: sideways ? unit * 0.4 : unit
        maximumWidth: sideways ? 3 * cellWidth : legend.width
        x: sideways ? board.x + (3 * cellWidth - width) / 2 : legend.x + (legend.width - width) / 2
        y: sideways ? counters.y + counters.height + textSize * 0.4 : legend.y + legend.height - height
    }

    // The right cell after a wrong answer, for a moment, while the next question is up.
    Rectangle {
        id: rightCellNote
        objectName: "rightCellNote"
        // On its side it takes the whole width of the empty corner, for the longest names.
        x: sideways ? board.x + cellWidth * 0.02 : legend.x
        y: legend.y
        width: sideways ? cellWidth * 2.96 : legend.width
        height: legend.height
        visible: rightCellMarker.visible
        opacity: rightCellMarker.opacity
        radius: Math.min(width, height) * 0.25
        color: Colours.panel
        Text {
            objectName: "rightCellLine"
            anchors.fill: parent
            anchors.topMargin: parent.height * 0.1
            anchors.bottomMargin: parent.height * 0.1
            anchors.leftMargin: Math.min(parent.height * 0.1, 2)
            anchors.rightMargin: Math.min(parent.height * 0.1, 2)
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            readonly property string line: (screen.texts.right_cell_was || "%1").arg(manager.lastAnswerName + " (" + manager.lastAnswerSymbol + ")")
            // Drawn with the places a line may break marked where the platform would not find
            // them (Thai in a browser); read out as it is.
            text: LineBreaks.hinted(line)
            Accessible.role: Accessible.StaticText
            Accessible.name: line
            Accessible.ignored: !visible
            color: Colours.text
            font.pixelSize: Math.max(12, legend.fontSize)
            // Bold where it has the room; the longest names fit the narrow column only in the
            // regular face.
            font.bold: !sideways
            // On its side the legend's place is a narrow column: the line wraps there, between
            // words only (in Thai by its own rules).
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }
    }

    // How far the quiz is, and the way out of it, in the board's empty corner beside the
    // f-block: under the first two groups upright, above the f-block on its side.
    Text {
        id: progress
        objectName: "progress"
        visible: manager.questionCount > 0
        x: sideways ? board.x + periodPlace(9) * cellWidth : board.x
        y: sideways ? board.y : board.y + 7.1 * cellHeight
        width: 2 * cellWidth - cellWidth * 0.1
        height: cellHeight * 0.75
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        text: manager.questionNumber + " / " + manager.questionCount
        color: Colours.text
        font.pixelSize: textSize
        font.bold: true
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        Accessible.role: Accessible.StaticText
        Accessible.name: (screen.texts.question_of || "").arg(manager.questionNumber).arg(manager.questionCount)
        Accessible.ignored: !visible
    }
    LeaveButton {
        id: leaveButton
        objectName: "leaveQuiz"
        visible: manager.playing
        target: manager
        method: "leaveQuiz"
        x: progress.x
        y: sideways ? board.y + 0.8 * cellHeight : board.y + 7.9 * cellHeight
        width: 2 * cellWidth - cellWidth * 0.1
        height: cellHeight * (sideways ? 1.15 : 1.4)
        fontSize: Math.max(12, Math.min(textSize * 0.85, cellWidth * 0.34))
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
        readonly property real gap: textSize * 0.4
        visible: mistake !== null
        // Upright the bar also takes the empty top rows of the middle groups. On its side the
        // board starts right below the header, so the bar holds only the question and the
        // chips and button go to the empty corner of the first three periods.
        x: header.x
        y: header.y
        width: header.width
        height: sideways ? header.height : 3 * cellHeight
        radius: textSize * 0.5
        color: Colours.panel
        Column {
            id: reviewContent
            anchors.centerIn: parent
            width: parent.width - Math.min(parent.height * 0.1, textSize)
            spacing: Math.min(parent.height * 0.04, reviewBar.gap)
            Text {
                id: reviewQuestion
                width: parent.width
                height: sideways ? reviewBar.height - reviewBar.gap
                                 : Math.min(reviewBar.height * 0.4, textSize * 3.2)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                text: reviewBar.mistake ? reviewBar.mistake.question : ""
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                color: Colours.text
                font.pixelSize: Math.max(12, Math.min(textSize * 1.4, height * 0.6))
                font.bold: true
                wrapMode: Text.Wrap
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
            }
        }
    }
    Rectangle {
        id: reviewSide
        visible: reviewBar.visible && sideways
        x: board.x + cellWidth * 0.1
        y: board.y + 2 * cellHeight + cellHeight * 0.1
        width: 3 * cellWidth - cellWidth * 0.2
        height: Math.min(10 * cellHeight - cellHeight * 0.2, sideContent.height + 2 * reviewBar.gap)
        radius: reviewBar.radius
        color: Colours.panel
        Column {
            id: sideContent
            anchors.centerIn: parent
            width: parent.width - reviewBar.gap
            spacing: reviewBar.gap
        }
    }
    // The two elements of the mistake and the way back, in the bar upright and in the corner
    // on its side.
    Column {
        id: answers
        readonly property real chipSize: Math.max(12, sideways ? Math.min(textSize * 0.8, cellWidth * 0.4)
                                                           : Math.min(textSize, reviewBar.height * 0.12))
        parent: sideways ? sideContent : reviewContent
        anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
        width: sideways ? parent.width : Math.min(parent.width, textSize * 24)
        spacing: reviewBar.gap
        Flow {
            width: parent.width
            spacing: sideways ? reviewBar.gap * 0.5 : 0
            AnswerChip {
                width: sideways ? parent.width : parent.width / 2
                correct: true
                spokenLabel: screen.texts.right_answer || ""
                symbol: reviewBar.mistake ? reviewBar.mistake.answerSymbol : ""
                name: reviewBar.mistake ? reviewBar.mistake.answerName : ""
                fontSize: answers.chipSize
                stacked: sideways
            }
            AnswerChip {
                width: sideways ? parent.width : parent.width / 2
                correct: false
                spokenLabel: screen.texts.you_tapped || ""
                symbol: reviewBar.mistake ? reviewBar.mistake.tappedSymbol : ""
                name: reviewBar.mistake ? reviewBar.mistake.tappedName : ""
                fontSize: answers.chipSize
                stacked: sideways
            }
        }
        PanelButton {
            id: backToResults
            objectName: "backToResults"
            target: manager.review
            method: "backToResults"
            anchors.horizontalCenter: parent.horizontalCenter
            width: sideways ? parent.width : Math.min(parent.width * 0.6, textSize * 14)
            // On its side the button is narrow: it is as tall as its caption needs at 12 px.
            // The room beside the caption comes from its least height, never from its
            // height, which follows the caption's width.
            readonly property real leastHeight: sideways ? textSize * 2.6
                                                         : Math.min(reviewBar.height * 0.3, textSize * 2.4)
            height: sideways ? Math.max(leastHeight, captionAtLeast.implicitHeight + 12) : leastHeight
            sidePadding: leastHeight * 0.12
            label.text: screen.texts.back_to_results || ""
            label.font.pixelSize: Math.max(12, Math.min(height * 0.42, textSize))
            Text {
                id: captionAtLeast
                visible: false
                width: backToResults.width - 2 * backToResults.sidePadding
                text: backToResults.label.text
                font.pixelSize: 12
                font.bold: true
                wrapMode: Text.Wrap
            }
        }
    }

    // A mistake from the results, on the board: the right cell and the one tapped. They are
    // drawn over the bar, so a badge reaching above the board's first row stays in sight.
    Repeater {
        model: manager.review.chosen ? [[manager.review.chosen.answer, true], [manager.review.chosen.tapped, false]] : []
        CellMarker {
            required property var modelData
            readonly property Item cell: cells.itemAt(modelData[0] - 1)
            objectName: modelData[1] ? "reviewAnswer" : "reviewTapped"
            correct: modelData[1]
            x: board.x + (cell ? cell.x : 0)
            y: board.y + (cell ? cell.y : 0)
            width: cellWidth
            height: cellHeight
        }
    }

    ResultsPanel {
        id: results
        anchors.fill: parent
        quiz: manager
        texts: screen.texts
    }

    // The keyboard goes on from the first button of what comes up: the results, a mistake
    // shown on the board.
    Connections {
        target: results.panel
        function onVisibleChanged() { if (results.panel.visible) results.tryAgain.forceActiveFocus(Qt.TabFocusReason) }
    }
    Connections {
        target: reviewBar
        function onVisibleChanged() {
            if (reviewBar.visible)
                backToResults.forceActiveFocus(Qt.TabFocusReason)
            else if (results.panel.visible)
                results.tryAgain.forceActiveFocus(Qt.TabFocusReason)
        }
    }
}
