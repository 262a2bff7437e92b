import QtQuick
import ElementQuiz

// The periodic table for the screens beside the quizzes, laid out in its box as the game
// screen lays out its own: upright where the box is wide, on its side where that gives bigger
// cells, the f-block after a small gap. A cell's tap calls chooseElement(number) of the
// controller. The screens place their texts in the table's empty parts: the top of the middle
// groups (innerRoom) and the corner beside the f-block (cornerRoom), in the board's own
// coordinates.
Item {
    id: board
    required property var elements
    property QtObject controller: null
    // By element, from element 1: 0 not seen, 1 learning, 2 known. Empty: each cell shows its
    // class as the quiz's board does.
    property var states: []
    // The names of the three states, read after a cell's symbol and number.
    property var stateNames: []
    // A cell picked out with a ring (0: none).
    property int picked: 0
    // Upright, the table stands at the top of its box instead of in its middle.
    property bool alignTop: false

    readonly property real blockGap: 0.3
    readonly property real span: 9 + blockGap
    readonly property real uprightWidth: width / 18
    readonly property real uprightHeight: Math.min(height / span, uprightWidth * 1.15)
    readonly property real sideHeight: height / 18
    readonly property real sideWidth: Math.min(width / span, sideHeight * 1.5)
    readonly property bool sideways: Math.min(sideWidth, sideHeight) > Math.min(uprightWidth, uprightHeight)
    readonly property real cellWidth: sideways ? sideWidth : uprightWidth
    readonly property real cellHeight: sideways ? sideHeight : uprightHeight
    readonly property real tableWidth: sideways ? cellWidth * span : cellWidth * 18
    readonly property real tableHeight: sideways ? cellHeight * 18 : cellHeight * span
    readonly property real textSize: sideways ? Math.max(14, Math.min(cellWidth * 0.5, 26))
                                              : Math.max(12, Math.min(cellHeight * 0.45, cellWidth * 0.5))
    function periodPlace(row) { return row > 7 ? row - 2 + blockGap : row - 1 }
    readonly property rect innerRoom: sideways
        ? Qt.rect(table.x, table.y + 2 * cellHeight, 3 * cellWidth, 10 * cellHeight)
        : Qt.rect(table.x + 2 * cellWidth, table.y, 10 * cellWidth, 3 * cellHeight)
    readonly property rect cornerRoom: sideways
        ? Qt.rect(table.x + periodPlace(9) * cellWidth, table.y, 2 * cellWidth, 2 * cellHeight)
        : Qt.rect(table.x, table.y + 7.1 * cellHeight, 2 * cellWidth, 2.2 * cellHeight)
    function cellAt(number) { return cells.itemAt(number - 1) }

    Accessible.role: Accessible.Grouping

    Item {
        id: table
        objectName: "board"
        width: board.tableWidth
        height: board.tableHeight
        x: (board.width - width) / 2
        y: board.sideways ? board.height - height : board.alignTop ? 0 : (board.height - height) / 2

        Repeater {
            id: cells
            model: board.elements
            BoardCell {
                required property var modelData
                number: modelData.number
                symbol: modelData.symbol
                kind: modelData.kind
                knowledge: board.states.length >= number ? board.states[number - 1] : -1
                stateName: knowledge >= 0 && board.stateNames.length > knowledge ? board.stateNames[knowledge] : ""
                controller: board.controller
                objectName: "cell" + modelData.number
                x: (board.sideways ? board.periodPlace(modelData.row) : modelData.column - 1) * board.cellWidth
                y: (board.sideways ? modelData.column - 1 : board.periodPlace(modelData.row)) * board.cellHeight
                width: board.cellWidth
                height: board.cellHeight
            }
        }
        // The picked cell: a ring around it, drawn over the cells, taking no taps.
        Rectangle {
            readonly property Item cell: cells.itemAt(board.picked - 1)
            readonly property real edge: Math.max(3, Math.min(board.cellWidth, board.cellHeight) * 0.1)
            visible: cell !== null
            x: (cell ? cell.x : 0) + edge / 2
            y: (cell ? cell.y : 0) + edge / 2
            width: board.cellWidth - edge
            height: board.cellHeight - edge
            radius: Math.min(width, height) * 0.2
            color: "transparent"
            border.color: Colours.pressed
            border.width: edge
        }
    }
}
