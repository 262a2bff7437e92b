#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace engine {

// The text a label draws, with the places a line may break where its script writes no spaces
// between words (Thai): on a desktop Qt finds those itself (by libthai's rules), so the text
// stays as it is; Qt in a browser has no libthai and breaks such a line only at spaces, so
// there a zero-width space (U+200B), which draws nothing, marks each boundary between two
// words of such a script, as the browser's own word segmenter finds them. For the drawn text
// only: what a reader reads out or a test compares is the text without them.
class LineBreaks : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QString hinted(const QString& text) const;
};

} // namespace engine
