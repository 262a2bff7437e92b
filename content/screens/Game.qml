import QtQuick
import ElementQuiz

// The game screen: the question, the live counters and the answer board.
Item {
    id: screen

    Manager {
        id: manager
        adMan: advert
        taustat: GameContent.backdrops("Game")
        kyssarit: GameContent.bank("fi")
        kyssaritAF: GameContent.bank("af")
        kyssaritBG: GameContent.bank("bg")
        kyssaritBN: GameContent.bank("bn")
        kyssaritCA: GameContent.bank("ca")
        kyssaritCS: GameContent.bank("cs")
        kyssaritCY: GameContent.bank("cy")
        kyssaritDA: GameContent.bank("da")
        kyssaritDE: GameContent.bank("de")
        kyssaritEL: GameContent.bank("el")
        kyssaritEN: GameContent.bank("en")
        kyssaritES: GameContent.bank("es")
        kyssaritET: GameContent.bank("et")
        kyssaritFR: GameContent.bank("fr")
        kyssaritHI: GameContent.bank("hi")
        kyssaritHR: GameContent.bank("hr")
        kyssaritHU: GameContent.bank("hu")
        kyssaritID: GameContent.bank("id")
        kyssaritIS: GameContent.bank("is")
        kyssaritIT: GameContent.bank("it")
        kyssaritJA: GameContent.bank("ja")
        kyssaritKO: GameContent.bank("ko")
        kyssaritLT: GameContent.bank("lt")
        kyssaritLV: GameContent.bank("lv")
        kyssaritNL: GameContent.bank("nl")
        kyssaritNO: GameContent.bank("no")
        kyssaritPL: GameContent.bank("pl")
        kyssaritPT: GameContent.bank("pt")
        kyssaritRO: GameContent.bank("ro")
        kyssaritRU: GameContent.bank("ru")
        kyssaritSK: GameContent.bank("sk")
        kyssaritSL: GameContent.bank("sl")
        kyssaritSR: GameContent.bank("sr")
        kyssaritSV: GameContent.bank("sv")
        kyssaritTH: GameContent.bank("th")
        kyssaritTU: GameContent.bank("tu")
        kyssaritUK: GameContent.bank("uk")
        kyssaritVI: GameContent.bank("vi")
        kyssaritZH: GameContent.bank("zh")
        kyssaritZHTW: GameContent.bank("zhtw")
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
            model: GameContent.elements()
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
                height: resultsPanel.fontSize * 2.6
            }
            PanelButton {
                id: toMenu
                objectName: "toMenu"
                target: manager
                method: "takaisinValikkoon"
                label.text: "Visavalikko"
                width: (resultsPanel.width - 2 * resultsPanel.padding - parent.spacing) / 2
                height: resultsPanel.fontSize * 2.6
            }
        }
    }
}
