#include "back_key.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace engine {

BackKey::BackKey(QQuickItem* parent) : ButtonArea(parent) {
    setAcceptedMouseButtons(Qt::NoButton);
    setKeyboardReachable(false);
}

BackKey::~BackKey() { watch(nullptr); }

void BackKey::itemChange(ItemChange change, const ItemChangeData& data) {
    if (change == ItemSceneChange) watch(data.window);
    ButtonArea::itemChange(change, data);
}

void BackKey::watch(QQuickWindow* window) {
    if (window_ == window) return;
    if (window_) window_->removeEventFilter(this);
    window_ = window;
    if (window_) window_->installEventFilter(this);
}

bool BackKey::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress || !isVisible()) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape && key->key() != Qt::Key_Back) return false;
    // Held down, the key repeats: one press goes back one step.
    if (!key->isAutoRepeat()) trigger();
    return true;
}

} // namespace engine
