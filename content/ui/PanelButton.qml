import QtQuick
import ElementQuiz

// A captioned button that calls a method of its target.
ButtonArea {
    id: button
    property alias label: caption
    property alias fontSize: caption.font.pixelSize
    // The face the caption is drawn with first, for a caption in a language of its own.
    property string face
    // The room left and right of the caption. A button whose height follows its caption
    // sets it from something else, or the caption's width would depend on itself.
    property real sidePadding: height * 0.12

    Accessible.role: Accessible.Button
    Accessible.name: caption.text
    Accessible.ignored: !visible
    Accessible.onPressAction: trigger()

    Rectangle {
        anchors.fill: parent
        radius: height * 0.2
        color: button.pressed ? Colours.buttonPressed : Colours.button
        border.width: button.focusShown ? 3 : 1
        border.color: button.focusShown ? Colours.pressed : "#80FFFFFF"
    }
    Text {
        id: caption
        anchors.fill: parent
        anchors.leftMargin: button.sidePadding
        anchors.rightMargin: button.sidePadding
        anchors.topMargin: Math.max(2, parent.height * 0.05)
        anchors.bottomMargin: Math.max(2, parent.height * 0.05)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.pressed ? "#000000" : Colours.text
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        font.pixelSize: parent.height * 0.42
        font.bold: true
        Faces.face: button.face
        elide: Text.ElideNone
        // Fonts of some scripts (Devanagari, Bengali, Thai) reach far above or below their
        // letters, so a line box centred as usual leaves the letters high. Centre the ink:
        // from the first baseline to the last, what the letters cover above and below it.
        // Measured once the screen is made: while it is made, the caption may not have its
        // size yet, and a measure would load a font at the default size for nothing.
        property bool sized: false
        Component.onCompleted: sized = true
        readonly property real fitted: sized ? fontInfo.pixelSize / Math.max(1, font.pixelSize) : 1
        readonly property real lineSpacing: sized ? contentHeight / Math.max(1, lineCount) : 0
        readonly property real inkTop: sized ? baselineOffset + fitted * ink.tightBoundingRect.y : 0
        readonly property real inkBottom: sized ? baselineOffset + (lineCount - 1) * lineSpacing
            + fitted * (ink.tightBoundingRect.y + ink.tightBoundingRect.height) : 0
        transform: Translate { y: caption.text.length > 0 ? caption.height / 2 - (caption.inkTop + caption.inkBottom) / 2 : 0 }
        TextMetrics { id: ink; font: caption.font; text: caption.text }
    }
}
