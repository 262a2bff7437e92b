#include "button_area.h"

#include "focus_visibility.h"
#include "key_navigation.h"

#include <QKeyEvent>
#include <QMouseEvent>

namespace engine {

ButtonArea::ButtonArea(QQuickItem* parent) : QQuickItem(parent) {
    setAcceptedMouseButtons(Qt::LeftButton);
    // Touches arrive as synthesized mouse presses, so one path serves both.
    setAcceptTouchEvents(false);
}

void ButtonArea::setTarget(QObject* target) {
    if (target == target_) return;
    target_ = target;
    resolve();
    emit targetChanged();
}

void ButtonArea::setMethod(const QString& method) {
    if (method == method_) return;
    method_ = method;
    resolve();
    emit methodChanged();
}

void ButtonArea::resolve() {
    resolved_ = QMetaMethod();
    if (target_ && !method_.isEmpty()) {
        const QMetaObject* meta = target_->metaObject();
        const int index =
            meta->indexOfMethod((method_ + QStringLiteral("()")).toLatin1().constData());
        if (index >= 0)
            resolved_ = meta->method(index);
        else
            qWarning("Button calls %s(), which %s does not have", qPrintable(method_),
                     meta->className());
    }
    // An area that calls nothing only keeps taps from what lies under it: no key reaches it.
    setActiveFocusOnTab(keyboardReachable_ && resolved_.isValid());
}

void ButtonArea::setKeyboardReachable(bool reachable) {
    keyboardReachable_ = reachable;
    resolve();
}

void ButtonArea::trigger() {
    if (target_ && resolved_.isValid()) resolved_.invoke(target_.data(), Qt::DirectConnection);
}

void ButtonArea::setPressed(bool pressed) {
    if (pressed == pressed_) return;
    pressed_ = pressed;
    emit pressedChanged();
}

void ButtonArea::mousePressEvent(QMouseEvent* event) {
    setPressed(true);
    event->accept();
}

void ButtonArea::mouseReleaseEvent(QMouseEvent* event) {
    // Judged by the screen position: a release that a Flickable holding presses back hands on
    // together with its press (a tap shorter than its pressDelay) comes, in Qt 6.4, with its
    // item and scene positions both mapped once too often; the screen position is right.
    const bool inside = contains(mapFromGlobal(event->globalPosition()));
    const bool wasPressed = pressed_;
    setPressed(false);
    event->accept();
    if (wasPressed && inside && isVisible() && isEnabled()) trigger();
}

void ButtonArea::mouseUngrabEvent() { setPressed(false); }

void ButtonArea::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        if (!event->isAutoRepeat()) trigger();
        return;
    }
    if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down) {
        // At the edge the key goes on to whatever holds the button.
        if (QQuickItem* next = buttonInDirection(this, Qt::Key(key))) {
            event->accept();
            next->forceActiveFocus(Qt::TabFocusReason);
            return;
        }
    }
    QQuickItem::keyPressEvent(event);
}

void ButtonArea::setTypeAhead(const QString& text) {
    if (text == typeAhead_) return;
    typeAhead_ = text;
    emit typeAheadChanged();
}

void ButtonArea::itemChange(ItemChange change, const ItemChangeData& data) {
    QQuickItem::itemChange(change, data);
    if (change == ItemSceneChange) {
        disconnect(visibility_);
        if (FocusVisibility* visibility = FocusVisibility::of(data.window))
            visibility_ = connect(visibility, &FocusVisibility::shownChanged, this,
                                  &ButtonArea::updateFocusShown);
    }
    if (change == ItemSceneChange || change == ItemActiveFocusHasChanged) updateFocusShown();
}

void ButtonArea::updateFocusShown() {
    const FocusVisibility* visibility = FocusVisibility::of(window());
    // A window without the engine's screens (a test's own) shows the ring with the focus.
    const bool shown = hasActiveFocus() && (!visibility || visibility->shown());
    if (shown == focusShown_) return;
    focusShown_ = shown;
    emit focusShownChanged();
}

void ButtonArea::focusInEvent(QFocusEvent* event) {
    QQuickItem::focusInEvent(event);
    scrollIntoView(this);
}

} // namespace engine
