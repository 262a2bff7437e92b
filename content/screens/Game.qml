import QtQuick
import ElementQuiz

// The game screen: the question, the live counters and the answer board.
Item {
    id: screen

    Manager {
        id: manager
        adMan: advert
        taustat: GameContent.backdrops("Game")
        content: GameContent
        vastaukset: GameContent.answers()
        tausta: backdrop
        ac: sounds
        endScreen: resultsPanel
        endBG: resultsBackdrop
        oikeita: correctCount
        vaaria: wrongCount
        aika: clock
        kysymys: question
        metalli: legend.metal
        puolimetalli: legend.metalloid
        epametalli: legend.nonmetal
        oikeitaTulos: resultRow.correct
        oikeitaEnnatys: recordRow.correct
        vaariaTulos: resultRow.wrong
        vaariaEnnatys: recordRow.wrong
        aikaTulos: resultRow.seconds
        aikaEnnatys: recordRow.seconds
        loppu: resultsTitle
        tulos: resultRow.title
        enkka: recordRow.title
        uusi: tryAgain.label
        valikkoon: toMenu.label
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
    // The game's own texts in the player's language, for screen readers; the screen's
    // Finnish when no language is stored, as its other texts.
    readonly property var texts: {
        const own = GameContent.ownTexts(manager.lang)
        return Object.keys(own).length > 0 ? own : GameContent.ownTexts("fi")
    }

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
        // Under the results nothing on the board takes the focus or a tap.
        enabled: !resultsBackdrop.visible
        Accessible.role: Accessible.Grouping
        Accessible.name: texts.periodic_table

        Repeater {
            model: GameContent.elements()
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
        // Upright: one row right of the question; on its side: a mark and a count a line.
        columns: sideways ? 2 : 6
        columnSpacing: textSize * 0.45
        rowSpacing: textSize * 0.3
        verticalItemAlignment: Grid.AlignVCenter
        x: sideways ? board.x + cellWidth * 0.2 : board.x + 12 * cellWidth + cellWidth * 0.2
        y: sideways ? board.y + 2 * cellHeight + cellHeight * 0.1 : board.y + (cellHeight - height) / 2
        ScoreMark { kind: "correct"; color: Colours.correct; width: textSize; height: width; Accessible.ignored: true }
        Text {
            id: correctCount; text: "0"; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: texts.right_answers + ": " + text
        }
        ScoreMark { kind: "wrong"; color: Colours.wrong; width: textSize * 0.9; height: width; Accessible.ignored: true }
        Text {
            id: wrongCount; text: "0"; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: texts.wrong_answers + ": " + text
        }
        ScoreMark { kind: "time"; color: Colours.text; width: textSize; height: width; Accessible.ignored: true }
        Text {
            id: clock; text: "0 s"; color: Colours.text; font.pixelSize: textSize; font.bold: true
            Accessible.role: Accessible.StaticText
            Accessible.name: texts.seconds + ": " + parseInt(text)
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
    }

    Legend {
        id: legend
        visible: !saveNotice.visible
        stacked: sideways
        x: sideways ? board.x + cellWidth * 0.1 : header.x
        y: sideways ? counters.y + counters.height + textSize : board.y + 2 * cellHeight
        width: sideways ? 3 * cellWidth - cellWidth * 0.2 : header.width
        height: sideways ? board.y + 12 * cellHeight - y : cellHeight
        fontSize: sideways ? textSize * 0.8 : Math.min(textSize * 0.85, height * 0.5)
    }

    // Shown while progress cannot be saved, above the question and over the results too: a
    // new record may be unsaved.
    SaveNoticeBar {
        id: saveNotice
        // While saving fails the notice takes the legend's place (every cell keeps its mark),
        // so that it hides no cell and leaves the question its room. Its text at 12 px or more.
        unit: Math.max(13.4, textSize * 0.8)
        sidePadding: sideways ? unit * 0.4 : unit
        maximumWidth: sideways ? 3 * cellWidth : legend.width
        x: sideways ? board.x + (3 * cellWidth - width) / 2 : legend.x + (legend.width - width) / 2
        y: sideways ? counters.y + counters.height + textSize * 0.4 : legend.y + legend.height - height
    }


    // Results: hidden until the pause after the last answer shows them.
    Item {
        id: resultsBackdrop
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; color: "#A0000000" }
        // Taps beside the panel go nowhere.
        ButtonArea { anchors.fill: parent }
        Rectangle {
            anchors.centerIn: parent
            width: resultsPanel.width
            height: resultsPanel.height
            radius: textSize
            color: Colours.panel
            border.color: "#60FFFFFF"
            border.width: 1
        }
    }

    Column {
        id: resultsPanel
        visible: false
        anchors.centerIn: parent
        readonly property real fontSize: Math.max(14, Math.min(screen.height * 0.06, screen.width * 0.045))
        readonly property real cellWidth: fontSize * 4.2
        readonly property real titleWidth: fontSize * 6
        width: titleWidth + 3 * cellWidth + 2 * padding
        padding: fontSize
        spacing: fontSize * 0.4

        Text {
            id: resultsTitle
            width: parent.width - 2 * parent.padding
            horizontalAlignment: Text.AlignHCenter
            text: "Peli päättyi"
            color: Colours.text
            font.pixelSize: resultsPanel.fontSize * 1.4
            font.bold: true
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 10
        }
        Row {
            Item { width: resultsPanel.titleWidth; height: resultsPanel.fontSize * 1.4 }
            Repeater {
                model: [["correct", Colours.correct], ["wrong", Colours.wrong], ["time", Colours.text]]
                Item {
                    required property var modelData
                    width: resultsPanel.cellWidth; height: resultsPanel.fontSize * 1.4
                    ScoreMark { anchors.centerIn: parent; kind: parent.modelData[0]; color: parent.modelData[1]; width: resultsPanel.fontSize; height: width }
                }
            }
        }
        ResultRow {
            id: resultRow
            title.text: "Tulos"
            fontSize: resultsPanel.fontSize
            cellWidth: resultsPanel.cellWidth
            titleWidth: resultsPanel.titleWidth
        }
        ResultRow {
            id: recordRow
            title.text: "Ennätys"
            fontSize: resultsPanel.fontSize
            cellWidth: resultsPanel.cellWidth
            titleWidth: resultsPanel.titleWidth
        }
        Item { width: 1; height: resultsPanel.fontSize * 0.4 }
        Row {
            spacing: resultsPanel.fontSize
            PanelButton {
                id: tryAgain
                objectName: "tryAgain"
                target: manager
                method: "uusiYritys"
                label.text: "Yritä uudestaan"
                width: (resultsPanel.width - 2 * resultsPanel.padding - parent.spacing) / 2
                height: Math.max(40, resultsPanel.fontSize * 2.6)
            }
            PanelButton {
                id: toMenu
                objectName: "toMenu"
                target: manager
                method: "takaisinValikkoon"
                label.text: "Visavalikko"
                width: (resultsPanel.width - 2 * resultsPanel.padding - parent.spacing) / 2
                height: Math.max(40, resultsPanel.fontSize * 2.6)
            }
        }
    }
    // With the results shown, the keyboard goes on from the panel's first button.
    Connections {
        target: resultsPanel
        function onVisibleChanged() { if (resultsPanel.visible) tryAgain.forceActiveFocus(Qt.TabFocusReason) }
    }
}
