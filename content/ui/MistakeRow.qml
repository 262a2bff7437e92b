import QtQuick
import ElementQuiz

// One missed question on the results panel: the question, the right element and the one
// tapped. Tapping it shows both on the board.
ButtonArea {
    id: row
    required property var modelData
    required property int index
    property var texts: ({})
    property real fontSize: 16
    objectName: "mistake" + (index + 1)
    target: modelData
    method: "show"
    height: lines.implicitHeight + fontSize * 0.8

    Accessible.role: Accessible.Button
    Accessible.name: modelData.question + ". " + (texts.right_answer || "") + ": " + modelData.answerSymbol
                     + " " + modelData.answerName + ". " + (texts.you_tapped || "") + ": "
                     + modelData.tappedSymbol + " " + modelData.tappedName
    Accessible.description: texts.show_on_board || ""
    Accessible.ignored: !visible
    Accessible.onPressAction: trigger()

    Rectangle {
        anchors.fill: parent
        anchors.bottomMargin: row.fontSize * 0.2
        radius: row.fontSize * 0.4
        color: row.pressed ? Colours.buttonPressed : "#26FFFFFF"
        border.width: row.focusShown ? 3 : 0
        border.color: Colours.pressed
    }
    Column {
        id: lines
        x: row.fontSize * 0.5
        y: row.fontSize * 0.3
        width: row.width - row.fontSize * 1.8
        spacing: row.fontSize * 0.2
        Text {
            width: parent.width
            text: row.modelData.question
            color: row.pressed ? "#000000" : Colours.text
            font.pixelSize: row.fontSize
            font.bold: true
            wrapMode: Text.Wrap
        }
        Row {
            width: parent.width
            AnswerChip {
                width: parent.width / 2
                correct: true
                symbol: row.modelData.answerSymbol
                name: row.modelData.answerName
                fontSize: Math.max(12, row.fontSize * 0.9)
                ink: row.pressed ? "#000000" : Colours.text
            }
            AnswerChip {
                width: parent.width / 2
                correct: false
                symbol: row.modelData.tappedSymbol
                name: row.modelData.tappedName
                fontSize: Math.max(12, row.fontSize * 0.9)
                ink: row.pressed ? "#000000" : Colours.text
            }
        }
    }
    // The way on: the board.
    ScoreMark {
        kind: "more"
        color: row.pressed ? "#000000" : Colours.text
        width: row.fontSize * 0.8
        height: width
        anchors.right: parent.right
        anchors.rightMargin: row.fontSize * 0.4
        anchors.verticalCenter: parent.verticalCenter
    }
}
