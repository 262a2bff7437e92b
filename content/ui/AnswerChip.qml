import QtQuick
import ElementQuiz

// An element of a mistake: a tick for the right answer or a cross for the one tapped, then
// its symbol and its name.
Row {
    id: chip
    property bool correct: true
    property string symbol
    property string name
    property real fontSize: 14
    property color ink: Colours.text
    spacing: fontSize * 0.35
    // A name too long for its room at 12 px goes on to a second line.
    height: Math.max(fontSize * 1.8, nameLabel.implicitHeight)

    ScoreMark {
        kind: chip.correct ? "correct" : "wrong"
        color: chip.correct ? Colours.correct : Colours.wrong
        width: chip.fontSize
        height: width
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        text: chip.symbol
        color: chip.ink
        font.pixelSize: chip.fontSize
        font.bold: true
        anchors.verticalCenter: parent.verticalCenter
    }
    Text {
        id: nameLabel
        text: chip.name
        color: chip.ink
        font.pixelSize: chip.fontSize
        width: Math.max(0, chip.width - x - chip.spacing)
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        anchors.verticalCenter: parent.verticalCenter
    }
}
