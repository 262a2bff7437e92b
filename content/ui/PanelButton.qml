import QtQuick
import ElementQuiz

// A captioned button that calls a method of its target. The button places its panel and
// caption itself (CaptionedButton); what is left here is what they look like.
CaptionedButton {
    id: button
    property alias label: caption
    property alias fontSize: caption.font.pixelSize
    // The face the caption is drawn with first, for a caption in a language of its own.
    property string face

    Accessible.role: Accessible.Button
    Accessible.name: caption.text
    Accessible.ignored: !visible
    Accessible.onPressAction: trigger()

    panel: Rectangle {
        color: button.pressed ? Colours.buttonPressed : Colours.button
        border.color: button.focusShown ? Colours.pressed : "#80FFFFFF"
    }
    caption: Text {
        id: caption
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: button.pressed ? "#000000" : Colours.text
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 12
        font.pixelSize: button.height * 0.42
        font.bold: true
        Faces.face: button.face
        elide: Text.ElideNone
        // Its ink, not its line box, in the middle: some scripts' fonts reach far above or
        // below their letters.
        transform: InkCentring { text: caption }
    }
}
