import QtQuick
import ElementQuiz

// One row of the results panel: a title, then correct, wrong and seconds.
Row {
    id: row
    property alias title: titleLabel
    property alias correct: correctLabel
    property alias wrong: wrongLabel
    property alias seconds: secondsLabel
    property real cellWidth: 80
    property real titleWidth: 120
    property real fontSize: 20
    // The game's own texts, for how a screen reader reads the row: its title, then each value
    // with its name, as the live counters are read.
    property var texts: ({})
    Accessible.role: Accessible.StaticText
    Accessible.name: titleLabel.text + ": " + (texts.right_answers || "") + " " + correctLabel.text + ", "
        + (texts.wrong_answers || "") + " " + wrongLabel.text + ", " + (texts.seconds || "") + " " + secondsLabel.text
    Accessible.ignored: !visible
    // A title too long for its room goes on to a second line rather than below 12 px.
    height: Math.max(fontSize * 1.6, twoLines ? 2.8 * 12 : 0)
    TextMetrics { id: widthAt12; font.pixelSize: 12; font.bold: true; text: titleLabel.text }
    readonly property bool twoLines: widthAt12.advanceWidth > titleWidth

    Text {
        id: titleLabel
        width: row.titleWidth; height: row.height
        color: Colours.text
        font.pixelSize: row.twoLines ? 12 : row.fontSize
        font.bold: true
        verticalAlignment: Text.AlignVCenter
        wrapMode: row.twoLines ? Text.Wrap : Text.NoWrap
        fontSizeMode: row.twoLines ? Text.FixedSize : Text.HorizontalFit
        minimumPixelSize: 12
        Accessible.ignored: true
    }
    Text {
        id: correctLabel
        width: row.cellWidth; height: row.height
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: Colours.text; font.pixelSize: row.fontSize
        Accessible.ignored: true
    }
    Text {
        id: wrongLabel
        width: row.cellWidth; height: row.height
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: Colours.text; font.pixelSize: row.fontSize
        Accessible.ignored: true
    }
    Text {
        id: secondsLabel
        width: row.cellWidth; height: row.height
        horizontalAlignment: Text.AlignHCenter; verticalAlignment: Text.AlignVCenter
        color: Colours.text; font.pixelSize: row.fontSize
        Accessible.ignored: true
    }
}
