import QtQuick
import ElementQuiz

// The end of a practice round: how many were right, what moved up a box, what is still to
// learn, and the ways on: another round, the board of what the player knows, the quiz menu.
Item {
    id: results
    required property PracticeRound round
    property var texts: ({})
    property string menuCaption
    visible: round.resultsShown

    function focusFirst() { againButton.forceActiveFocus(Qt.TabFocusReason) }

    readonly property real margin: Math.max(6, Math.min(width, height) * 0.025)
    readonly property bool wide: width > height * 1.1
    readonly property real fontSize: Math.max(12, Math.min(26, height * (wide ? 0.045 : 0.028), width * (wide ? 0.028 : 0.05)))

    Rectangle { anchors.fill: parent; color: "#A0000000" }
    // Taps beside the panel go nowhere.
    ButtonArea { anchors.fill: parent }

    Rectangle {
        id: card
        objectName: "practiceResults"
        anchors.centerIn: parent
        width: Math.min(parent.width - 2 * results.margin, results.fontSize * (results.wide ? 44 : 30))
        height: parent.height - 2 * results.margin
        radius: results.fontSize
        color: Colours.panel
        border.color: "#60FFFFFF"
        border.width: 1
        readonly property real padding: results.fontSize * 0.8

        Text {
            id: title
            x: card.padding
            y: card.padding
            width: card.width - 2 * card.padding
            height: results.fontSize * 2
            text: results.texts.practice_done || ""
            color: Colours.text
            font.pixelSize: results.fontSize * 1.4
            font.bold: true
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
            wrapMode: Text.Wrap
        }
        Text {
            id: score
            objectName: "practiceScore"
            x: card.padding
            anchors.top: title.bottom
            width: title.width
            height: results.fontSize * 1.6
            text: (results.texts.practice_score || "").arg(results.round.right).arg(results.round.questionCount)
            color: Colours.text
            font.pixelSize: results.fontSize
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            fontSizeMode: Text.Fit
            minimumPixelSize: 12
        }

        Flickable {
            id: lists
            x: card.padding
            anchors.top: score.bottom
            anchors.topMargin: results.fontSize * 0.4
            anchors.bottom: buttons.top
            anchors.bottomMargin: results.fontSize * 0.6
            width: title.width
            contentHeight: sections.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            Grid {
                id: sections
                width: lists.width
                columns: results.wide ? 2 : 1
                columnSpacing: results.fontSize
                rowSpacing: results.fontSize * 0.6
                readonly property real columnWidth: results.wide ? (width - columnSpacing) / 2 : width
                ElementList {
                    objectName: "movedUp"
                    width: sections.columnWidth
                    title: results.texts.moved_up || ""
                    emptyText: results.texts.nothing_here || ""
                    entries: results.round.movedUp
                    good: true
                    fontSize: results.fontSize
                }
                ElementList {
                    objectName: "stillWeak"
                    width: sections.columnWidth
                    title: results.texts.still_weak || ""
                    emptyText: results.texts.nothing_here || ""
                    entries: results.round.stillWeak
                    good: false
                    fontSize: results.fontSize
                }
            }
        }

        Grid {
            id: buttons
            readonly property bool inRow: results.wide
            readonly property real buttonWidth: inRow ? (title.width - 2 * spacing) / 3 : title.width
            x: card.padding
            anchors.bottom: parent.bottom
            anchors.bottomMargin: card.padding
            columns: inRow ? 3 : 1
            spacing: results.fontSize * 0.5
            PanelButton {
                id: againButton
                objectName: "practiseAgain"
                target: results.round
                method: "again"
                width: buttons.buttonWidth
                height: results.fontSize * 2.6
                label.text: results.texts.practise_again || ""
            }
            PanelButton {
                objectName: "practiceKnowledge"
                target: results.round
                method: "showKnowledge"
                width: buttons.buttonWidth
                height: results.fontSize * 2.6
                label.text: results.texts.what_you_know || ""
            }
            PanelButton {
                objectName: "practiceToMenu"
                target: results.round
                method: "toMenu"
                width: buttons.buttonWidth
                height: results.fontSize * 2.6
                label.text: results.menuCaption
            }
        }
    }
}
