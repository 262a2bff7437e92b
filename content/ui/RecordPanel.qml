import QtQuick
import ElementQuiz

// One quiz length's stored record: correct, wrong and seconds, each beside its mark. In one
// line where the panel is wide enough, else one line each, so the digits keep their size.
Rectangle {
    id: panel
    property alias correct: correctValue
    property alias wrong: wrongValue
    property alias seconds: secondsValue
    property real fontSize: 18
    // How a screen reader reads the record.
    property string summary
    visible: false
    radius: fontSize * 0.4
    color: "#99000000"

    readonly property real padding: fontSize * 0.4
    readonly property real spacing: fontSize * 0.35
    implicitHeight: Math.max(fontSize * 1.9, (values.item ? values.item.implicitHeight : 0) + 2 * padding)

    Accessible.role: Accessible.StaticText
    Accessible.name: summary
    Accessible.ignored: !visible

    // The values the menu writes. The texts that draw them are made only while the panel
    // shows, so that a player with no record yet loads no font for them.
    QtObject { id: correctValue; property string text }
    QtObject { id: wrongValue; property string text }
    QtObject { id: secondsValue; property string text }

    Loader {
        id: values
        active: panel.visible
        anchors.centerIn: parent
        sourceComponent: Grid {
            id: grid
            TextMetrics { id: correctWidth; font: correctLabel.font; text: correctLabel.text }
            TextMetrics { id: wrongWidth; font: wrongLabel.font; text: wrongLabel.text }
            TextMetrics { id: secondsWidth; font: secondsLabel.font; text: secondsLabel.text }
            // Three marks, three values, the spaces between them and a little more between pairs.
            readonly property real lineWidth: 2.6 * panel.fontSize + correctWidth.advanceWidth + wrongWidth.advanceWidth
                + secondsWidth.advanceWidth + 5 * panel.spacing + 2 * panel.fontSize * 0.3 + 2 * panel.padding
            readonly property bool oneLine: lineWidth <= panel.width
            columns: oneLine ? 6 : 2
            columnSpacing: panel.spacing
            rowSpacing: panel.fontSize * 0.2
            verticalItemAlignment: Grid.AlignVCenter
            ScoreMark { kind: "correct"; color: Colours.correct; width: panel.fontSize * 0.9; height: width; Accessible.ignored: true }
            Text { id: correctLabel; text: correctValue.text; color: Colours.text; font.pixelSize: panel.fontSize; font.bold: true; rightPadding: grid.oneLine ? panel.fontSize * 0.3 : 0; Accessible.ignored: true }
            ScoreMark { kind: "wrong"; color: Colours.wrong; width: panel.fontSize * 0.8; height: width; Accessible.ignored: true }
            Text { id: wrongLabel; text: wrongValue.text; color: Colours.text; font.pixelSize: panel.fontSize; font.bold: true; rightPadding: grid.oneLine ? panel.fontSize * 0.3 : 0; Accessible.ignored: true }
            ScoreMark { kind: "time"; color: Colours.text; width: panel.fontSize * 0.9; height: width; Accessible.ignored: true }
            Text { id: secondsLabel; text: secondsValue.text; color: Colours.text; font.pixelSize: panel.fontSize; font.bold: true; Accessible.ignored: true }
        }
    }
}
