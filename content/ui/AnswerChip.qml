import QtQuick
import ElementQuiz

// An element of a mistake: a tick for the right answer or a cross for the one tapped, then
// its symbol and its name. Where the room is narrow (`stacked`) the name goes under the
// symbol, so that it breaks between words only.
Item {
    id: chip
    property bool correct: true
    property string symbol
    property string name
    property real fontSize: 14
    property color ink: Colours.text
    property bool stacked: false
    // What a screen reader says before the element ("Right answer"); none: the chip is read
    // as part of what holds it.
    property string spokenLabel
    readonly property real spacing: fontSize * 0.35
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenLabel + ": " + symbol + " " + name
    Accessible.ignored: !visible || spokenLabel.length === 0
    height: stacked ? head.height + nameLabel.implicitHeight
                    : Math.max(head.height, nameLabel.implicitHeight)

    Row {
        id: head
        spacing: chip.spacing
        height: chip.fontSize * 1.8
        y: chip.stacked ? 0 : (chip.height - height) / 2
        ScoreMark {
            id: mark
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
    }
    // A name too long for its room runs smaller, down to 12 px, then goes on to a second line.
    Text {
        id: nameLabel
        text: chip.name
        color: chip.ink
        font.pixelSize: chip.fontSize
        x: chip.stacked ? mark.width + chip.spacing : head.width + chip.spacing
        y: chip.stacked ? head.height : 0
        width: Math.max(0, chip.width - x)
        height: chip.stacked ? implicitHeight : chip.height
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 12
    }
}
