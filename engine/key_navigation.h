#pragma once

#include <QObject>
#include <Qt>

class QQuickItem;
class QQuickWindow;

namespace engine {

// Moving the keyboard focus among the buttons of the screen by where they are drawn.
//
// An arrow key goes to the nearest button whose row (or column) overlaps the focused one's
// in that direction, so a row is followed across its gaps; when there is none, to the
// nearest button ahead, counting a step to the side twice. Only buttons the player can reach
// take part: visible, enabled and taking focus by Tab.
QQuickItem* buttonInDirection(QQuickItem* from, Qt::Key arrow);

// The buttons under root the player can reach, in the order of the tree.
QList<QQuickItem*> reachableButtons(QQuickItem* root);

// Scrolls every list around the item so that all of it is in view.
void scrollIntoView(QQuickItem* item);

// For a window whose focus is on no button yet: the first arrow key (or Enter, Space) puts
// it on the first button of the screen, so a keyboard needs no Tab to begin.
class FirstButtonFocus : public QObject {
    Q_OBJECT
public:
    explicit FirstButtonFocus(QQuickWindow& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QQuickWindow& window_;
};

} // namespace engine
