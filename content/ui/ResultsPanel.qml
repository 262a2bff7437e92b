import QtQuick
import ElementQuiz

// The results: this quiz beside the record, what became of the record, and the mistakes.
// Hidden until the pause after the last answer shows its backdrop and panel; out of the way
// while a mistake is shown on the board.
Item {
    id: results
    required property Manager quiz
    property var texts: ({})
    property alias backdrop: dim
    property alias panel: card
    property alias title: titleLabel
    property alias resultRow: resultRow
    property alias recordRow: recordRow
    property alias tryAgain: tryAgainButton
    property alias toMenu: toMenuButton
    visible: quiz.review.chosen === null

    // Beside the list of mistakes when the screen is wide, above it when it is tall.
    readonly property bool wide: width > height * 1.1
    readonly property real margin: Math.max(6, Math.min(width, height) * 0.025)

    Item {
        id: dim
        anchors.fill: parent
        visible: false
        Rectangle { anchors.fill: parent; color: "#A0000000" }
        // Taps beside the panel go nowhere.
        ButtonArea { anchors.fill: parent }
        Rectangle {
            x: card.x; y: card.y
            width: card.width; height: card.height
            radius: card.fontSize
            color: Colours.panel
            border.color: "#60FFFFFF"
            border.width: 1
        }
    }

    Item {
        id: card
        visible: false
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * results.margin, results.wide ? fontSize * 48 : fontSize * 30)
        height: parent.height - 2 * results.margin
        readonly property real padding: fontSize * 0.8
        readonly property real summaryWidth: results.wide ? width * 0.5 : width
        readonly property real fontSize: Math.max(12, Math.min(30, results.height * (results.wide ? 0.048 : 0.03),
                                                               (results.wide ? results.width * 0.5 : results.width) * 0.05))
        readonly property real cellWidth: (summaryWidth - 2 * padding) * 0.2
        readonly property real titleWidth: (summaryWidth - 2 * padding) * 0.4

        Column {
            id: summary
            x: card.padding
            y: card.padding
            width: card.summaryWidth - 2 * card.padding
            spacing: card.fontSize * 0.3

            Text {
                id: titleLabel
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: "Peli päättyi"
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                color: Colours.text
                font.pixelSize: card.fontSize * 1.4
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            // A new record says so, with the record it beat or as the first one.
            Text {
                id: recordNews
                objectName: "recordNews"
                width: parent.width
                visible: results.quiz.newRecord
                horizontalAlignment: Text.AlignHCenter
                text: results.quiz.firstRecord
                      ? (results.texts.new_record || "") + " " + (results.texts.first_record || "")
                      : (results.texts.new_record || "")
                color: Colours.pressed
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                font.pixelSize: card.fontSize * 1.1
                font.bold: true
                wrapMode: Text.Wrap
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            Row {
                Item { width: card.titleWidth; height: card.fontSize * 1.3 }
                Repeater {
                    model: [["correct", Colours.correct], ["wrong", Colours.wrong], ["time", Colours.text]]
                    Item {
                        required property var modelData
                        width: card.cellWidth; height: card.fontSize * 1.3
                        ScoreMark { anchors.centerIn: parent; kind: parent.modelData[0]; color: parent.modelData[1]; width: card.fontSize; height: width }
                    }
                }
            }
            ResultRow {
                id: resultRow
                objectName: "resultRow"
                title.text: "Tulos"
                fontSize: card.fontSize
                cellWidth: card.cellWidth
                titleWidth: card.titleWidth
                texts: results.texts
            }
            ResultRow {
                id: recordRow
                objectName: "recordRow"
                title.text: "Ennätys"
                fontSize: card.fontSize
                cellWidth: card.cellWidth
                titleWidth: card.titleWidth
                texts: results.texts
            }
            ResultRow {
                id: beatenRow
                objectName: "beatenRecord"
                visible: results.quiz.newRecord && !results.quiz.firstRecord
                title.text: results.texts.previous_record || ""
                title.font.bold: false
                title.opacity: 0.8
                correct.text: results.quiz.beatenCorrect
                wrong.text: results.quiz.beatenWrong
                seconds.text: results.quiz.beatenSeconds
                fontSize: Math.max(12, card.fontSize * 0.9)
                cellWidth: card.cellWidth
                titleWidth: card.titleWidth
                texts: results.texts
            }
            // While progress cannot be saved, said under the record lines, never over them.
            SaveNoticeBar {
                objectName: "resultsSaveNoticeBar"
                active: card.visible && results.visible
                unit: Math.max(13.4, card.fontSize * 0.8)
                maximumWidth: parent.width
                x: (parent.width - width) / 2
            }
        }

        // The mistakes, each with its right answer and the cell tapped.
        Item {
            id: mistakes
            x: results.wide ? card.summaryWidth : card.padding
            y: results.wide ? card.padding : summary.y + summary.height + card.fontSize * 0.6
            width: results.wide ? card.width - card.summaryWidth - card.padding : card.width - 2 * card.padding
            height: (results.wide ? card.height - card.padding : knowledgeButton.y - card.fontSize * 0.6) - y

            Rectangle {
                anchors.fill: parent
                radius: card.fontSize * 0.5
                color: "#1AFFFFFF"
            }
            Text {
                id: mistakesTitle
                x: card.fontSize * 0.5
                width: parent.width - card.fontSize
                height: card.fontSize * 2
                verticalAlignment: Text.AlignVCenter
                text: results.quiz.review.empty ? (results.texts.no_mistakes || "") : (results.texts.your_mistakes || "")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Accessible.ignored: !visible
                color: Colours.text
                font.pixelSize: card.fontSize * 1.05
                font.bold: true
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 12
            }
            ListView {
                id: mistakeList
                objectName: "mistakeList"
                anchors.top: mistakesTitle.bottom
                anchors.bottom: parent.bottom
                anchors.bottomMargin: card.fontSize * 0.3
                x: card.fontSize * 0.3
                width: parent.width - card.fontSize * 0.6
                clip: true
                boundsBehavior: Flickable.StopAtBounds
                model: results.quiz.review.mistakes
                delegate: MistakeRow {
                    width: mistakeList.width
                    texts: results.texts
                    fontSize: Math.max(12, card.fontSize * 0.8)
                }
            }
            ScoreMark {
                visible: results.quiz.review.empty
                anchors.centerIn: mistakeList
                kind: "correct"
                color: Colours.correct
                width: Math.min(mistakeList.width, mistakeList.height) * 0.4
                height: width
            }
        }

        // The way to the board of what the player knows, above the two ways on.
        PanelButton {
            id: knowledgeButton
            objectName: "resultsKnowledge"
            target: results.quiz
            method: "showKnowledge"
            label.text: results.texts.what_you_know || ""
            x: card.padding
            y: buttons.y - card.fontSize * 0.5 - height
            width: buttons.width
            height: Math.max(34, card.fontSize * 2)
        }

        Row {
            id: buttons
            x: card.padding
            y: card.height - card.padding - height
            width: card.summaryWidth - 2 * card.padding
            // Room for a caption on two lines at 12 px.
            height: Math.max(40, card.fontSize * 2.5)
            spacing: card.fontSize
            PanelButton {
                id: tryAgainButton
                objectName: "tryAgain"
                target: results.quiz
                method: "uusiYritys"
                label.text: "Yritä uudestaan"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
            }
            PanelButton {
                id: toMenuButton
                objectName: "toMenu"
                target: results.quiz
                method: "takaisinValikkoon"
                label.text: "Visavalikko"
                width: (parent.width - parent.spacing) / 2
                height: parent.height
            }
        }
    }
}
