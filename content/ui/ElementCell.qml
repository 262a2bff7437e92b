import QtQuick
import ElementQuiz

// One cell of the answer board. A screen reader reads its symbol and atomic number.
ButtonArea {
    id: cell
    required property int number
    required property string symbol
    required property int kind

    // Typing the symbol moves the keyboard focus here.
    typeAhead: symbol
    Accessible.role: Accessible.Button
    Accessible.name: symbol + " " + number
    Accessible.onPressAction: trigger()

    ElementCellFace {
        anchors.fill: parent
        symbol: cell.symbol
        kind: cell.kind
        fill: Colours.fill(cell.kind)
        ink: Colours.ink(cell.kind)
        pressedFill: Colours.pressed
        pressed: cell.pressed
        focused: cell.focusShown
    }
}
