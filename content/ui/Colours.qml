pragma Singleton
import QtQuick
import ElementQuiz

// Colours of the game, from a palette that colour-blind players can tell apart.
// Every text colour here reaches a contrast of at least 4.5:1 on its fill.
QtObject {
    // The three fills differ in lightness too, so that they tell apart in greyscale
    // (colour_contrast_test prints the figures).
    readonly property color metal: "#0072B2"        // blue, white text 5.2:1
    readonly property color metalloid: "#DA9200"    // orange, black text 8.1:1
    readonly property color nonmetal: "#B3E0F7"     // pale sky blue, black text 14.9:1
    readonly property color metalText: "#FFFFFF"
    readonly property color metalloidText: "#000000"
    readonly property color nonmetalText: "#000000"
    readonly property color pressed: "#F0E442"
    readonly property color correct: "#009E73"
    readonly property color wrong: "#D55E00"
    readonly property color text: "#FFFFFF"
    // Opaque: nothing behind a panel shows through its text.
    readonly property color panel: "#101820"
    readonly property color button: "#2A6F97"
    readonly property color buttonPressed: "#F0E442"

    // What the player knows of an element: not seen, learning, known.
    readonly property color notSeen: "#3D4450"      // slate, white text 10:1
    readonly property color learning: "#F0E442"     // yellow, black text 16:1
    readonly property color known: "#009E73"        // green, black text 6.4:1

    function knowledge(state) { return state === 2 ? known : state === 1 ? learning : notSeen }
    function knowledgeInk(state) { return state === 0 ? "#FFFFFF" : "#000000" }

    function fill(kind) {
        return kind === ElementClass.Metal ? metal : kind === ElementClass.Metalloid ? metalloid : nonmetal
    }
    function ink(kind) {
        return kind === ElementClass.Metal ? metalText
             : kind === ElementClass.Metalloid ? metalloidText : nonmetalText
    }
}
