#include "focus_visibility.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace engine {

FocusVisibility::FocusVisibility(QQuickWindow& window) : QObject(&window) {
    window.installEventFilter(this);
}

FocusVisibility* FocusVisibility::of(const QQuickWindow* window) {
    return window ? window->findChild<FocusVisibility*>(QString(), Qt::FindDirectChildrenOnly)
                  : nullptr;
}

bool FocusVisibility::eventFilter(QObject*, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress: {
        // A modifier alone (the start of a shortcut) does not move the focus.
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
            key != Qt::Key_Meta)
            setShown(true);
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::TouchBegin:
        setShown(false);
        break;
    default:
        break;
    }
    return false;
}

void FocusVisibility::setShown(bool shown) {
    if (shown == shown_) return;
    shown_ = shown;
    emit shownChanged();
}

} // namespace engine
