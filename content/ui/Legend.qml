import QtQuick
import ElementQuiz

// The three classes of the board; the game sets the names. All three names share one size:
// the largest up to fontSize at which every one fits, and never below 12 px.
Item {
    id: legend
    property alias metal: metalEntry.label
    property alias metalloid: metalloidEntry.label
    property alias nonmetal: nonmetalEntry.label
    property real fontSize: 14
    // A column of entries (each swatch above its name) instead of a row.
    property bool stacked: false

    // The names measured at fontSize; sizes scale with the font, so one ratio fits them all.
    TextMetrics { id: metalWidth; font.pixelSize: legend.fontSize; text: metalEntry.label.text }
    TextMetrics { id: metalloidWidth; font.pixelSize: legend.fontSize; text: metalloidEntry.label.text }
    TextMetrics { id: nonmetalWidth; font.pixelSize: legend.fontSize; text: nonmetalEntry.label.text }
    // In a row: three swatches with their gaps (1.8 font sizes each) and two spaces of one.
    readonly property real neededWidth: stacked
        ? Math.max(metalWidth.advanceWidth, metalloidWidth.advanceWidth, nonmetalWidth.advanceWidth)
        : metalWidth.advanceWidth + metalloidWidth.advanceWidth + nonmetalWidth.advanceWidth + 7.4 * fontSize
    readonly property real sharedSize: Math.max(12, Math.floor(Math.min(fontSize,
        fontSize * width * 0.97 / Math.max(1, neededWidth))))

    Grid {
        anchors.centerIn: parent
        columns: legend.stacked ? 1 : 3
        rowSpacing: legend.sharedSize * 0.7
        columnSpacing: Math.max(legend.sharedSize, (legend.width - metalEntry.implicitWidth - metalloidEntry.implicitWidth - nonmetalEntry.implicitWidth) / 2.5)
        LegendEntry { id: metalEntry; kind: ElementClass.Metal; label.text: "Metalli"; stacked: legend.stacked; fontSize: legend.sharedSize; width: legend.stacked ? legend.width : implicitWidth; height: implicitHeight }
        LegendEntry { id: metalloidEntry; kind: ElementClass.Metalloid; label.text: "Puolimetalli"; stacked: legend.stacked; fontSize: legend.sharedSize; width: legend.stacked ? legend.width : implicitWidth; height: implicitHeight }
        LegendEntry { id: nonmetalEntry; kind: ElementClass.Nonmetal; label.text: "Epämetalli"; stacked: legend.stacked; fontSize: legend.sharedSize; width: legend.stacked ? legend.width : implicitWidth; height: implicitHeight }
    }
}
