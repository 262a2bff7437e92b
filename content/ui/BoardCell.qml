import QtQuick
import ElementQuiz

// One cell of a board beside the quizzes: its tap hands its number to the controller. With a
// state (0 not seen, 1 learning, 2 known) it is coloured by what the player knows and a
// known element carries a tick; without one (-1) it shows its class as the quiz's cells do.
ButtonArea {
    id: cell
    required property int number
    required property string symbol
    required property int kind
    property int knowledge: -1
    property string stateName
    property alias controller: tapper.board

    target: tapper
    method: "tap"
    // Typing the symbol moves the keyboard focus here.
    typeAhead: symbol
    Accessible.role: Accessible.Button
    Accessible.name: symbol + " " + number + (stateName ? ", " + stateName : "")
    Accessible.onPressAction: trigger()

    ElementTap { id: tapper; number: cell.number }

    ElementCellFace {
        anchors.fill: parent
        symbol: cell.symbol
        kind: cell.kind
        fill: cell.knowledge >= 0 ? Colours.knowledge(cell.knowledge) : Colours.fill(cell.kind)
        ink: cell.knowledge >= 0 ? Colours.knowledgeInk(cell.knowledge) : Colours.ink(cell.kind)
        pressedFill: Colours.pressed
        pressed: cell.pressed
        focused: cell.focusShown
    }
    ScoreMark {
        visible: cell.knowledge === 2
        kind: "correct"
        color: Colours.knowledgeInk(2)
        width: Math.min(cell.width, cell.height) * 0.3
        height: width
        // Top left: the class mark takes the top right.
        x: 2
        y: 2
    }
}
