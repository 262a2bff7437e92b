#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>

class QQuickItem;
class QQuickWindow;

namespace engine {

// Type-ahead among the screen's buttons, as in a list: letters typed one soon after another
// move the focus to the first reachable button whose `typeAhead` text starts with them
// ("F", then "e": the button of "Fe"). The same letter again goes on to the next button it
// starts; a pause of a second begins anew.
class TypeAhead : public QObject {
    Q_OBJECT
public:
    explicit TypeAhead(QQuickWindow& window);

    // How long after a letter the next one still adds to it.
    static constexpr int kPauseMs = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickItem* match(const QString& typed, bool fromNext) const;

    QQuickWindow& window_;
    QString typed_;
    QElapsedTimer sinceLast_;
};

} // namespace engine
