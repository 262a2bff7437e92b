import QtQuick
import ElementQuiz

// The three classes of the board; the game sets the names.
Row {
    id: legend
    property alias metal: metalEntry.label
    property alias metalloid: metalloidEntry.label
    property alias nonmetal: nonmetalEntry.label
    property real fontSize: 14

    LegendEntry { id: metalEntry; kind: ElementClass.Metal; label.text: "Metalli"; fontSize: legend.fontSize; width: legend.width / 3; height: legend.height }
    LegendEntry { id: metalloidEntry; kind: ElementClass.Metalloid; label.text: "Puolimetalli"; fontSize: legend.fontSize; width: legend.width / 3; height: legend.height }
    LegendEntry { id: nonmetalEntry; kind: ElementClass.Nonmetal; label.text: "Epämetalli"; fontSize: legend.fontSize; width: legend.width / 3; height: legend.height }
}
