#include "key_navigation.h"

#include "button_area.h"

#include <QKeyEvent>
#include <QLineF>
#include <QQuickItem>
#include <QQuickWindow>
#include <limits>

namespace engine {

namespace {

QRectF sceneBox(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

bool reachable(const QQuickItem* item) {
    return item->isVisible() && item->isEnabled() && item->activeFocusOnTab() &&
           item->width() > 0 && item->height() > 0;
}

void collectButtons(QQuickItem* root, QList<QQuickItem*>& found) {
    for (QQuickItem* child : root->childItems()) {
        if (!child->isVisible()) continue;
        if (qobject_cast<ButtonArea*>(child) && reachable(child)) found.push_back(child);
        collectButtons(child, found);
    }
}

// How far the two spans share, in pixels.
qreal overlap(qreal a0, qreal a1, qreal b0, qreal b1) {
    return std::min(a1, b1) - std::max(a0, b0);
}

} // namespace

QList<QQuickItem*> reachableButtons(QQuickItem* root) {
    QList<QQuickItem*> found;
    if (root) collectButtons(root, found);
    return found;
}

QQuickItem* buttonInDirection(QQuickItem* from, Qt::Key arrow) {
    if (!from || !from->window()) return nullptr;
    const bool horizontal = arrow == Qt::Key_Left || arrow == Qt::Key_Right;
    const qreal sign = arrow == Qt::Key_Right || arrow == Qt::Key_Down ? 1 : -1;
    if (!horizontal && arrow != Qt::Key_Up && arrow != Qt::Key_Down) return nullptr;

    QList<QQuickItem*> buttons;
    collectButtons(from->window()->contentItem(), buttons);
    const QRectF here = sceneBox(from);
    QQuickItem* bestAligned = nullptr;
    QQuickItem* bestOther = nullptr;
    qreal alignedScore = std::numeric_limits<qreal>::max();
    qreal otherScore = std::numeric_limits<qreal>::max();
    for (QQuickItem* button : std::as_const(buttons)) {
        if (button == from) continue;
        const QRectF there = sceneBox(button);
        const QPointF step = there.center() - here.center();
        const qreal ahead = sign * (horizontal ? step.x() : step.y());
        const qreal aside = std::abs(horizontal ? step.y() : step.x());
        if (ahead < 1) continue;
        const qreal shared = horizontal
                                 ? overlap(here.top(), here.bottom(), there.top(), there.bottom())
                                 : overlap(here.left(), here.right(), there.left(), there.right());
        // Overlapping by more than a sliver: the same row, or the same column.
        if (shared > 1) {
            if (ahead + aside < alignedScore) {
                alignedScore = ahead + aside;
                bestAligned = button;
            }
        } else if (ahead + 2 * aside < otherScore) {
            otherScore = ahead + 2 * aside;
            bestOther = button;
        }
    }
    return bestAligned ? bestAligned : bestOther;
}

namespace {

// Moves a list's view along one axis just far enough to show the span from start to end.
void showSpan(QQuickItem* list, const char* position, qreal start, qreal end, qreal extent) {
    const qreal at = list->property(position).toReal();
    if (start < at)
        list->setProperty(position, start);
    else if (end > at + extent)
        list->setProperty(position, end - extent);
}

} // namespace

void scrollIntoView(QQuickItem* item) {
    for (QQuickItem* around = item->parentItem(); around; around = around->parentItem()) {
        if (!around->inherits("QQuickFlickable")) continue;
        auto* content = around->property("contentItem").value<QQuickItem*>();
        if (!content) continue;
        const QRectF box =
            item->mapRectToItem(content, QRectF(0, 0, item->width(), item->height()));
        showSpan(around, "contentY", box.top(), box.bottom(), around->height());
        showSpan(around, "contentX", box.left(), box.right(), around->width());
    }
}

FirstButtonFocus::FirstButtonFocus(QQuickWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

bool FirstButtonFocus::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    const bool starts = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
                        key == Qt::Key_Down || key == Qt::Key_Return || key == Qt::Key_Enter ||
                        key == Qt::Key_Space;
    if (!starts || qobject_cast<ButtonArea*>(window_.activeFocusItem())) return false;
    QList<QQuickItem*> buttons;
    collectButtons(window_.contentItem(), buttons);
    if (buttons.isEmpty()) return false;
    // The first in the order Tab would take.
    QQuickItem* first = window_.contentItem()->nextItemInFocusChain(true);
    if (!qobject_cast<ButtonArea*>(first) || !reachable(first)) first = buttons.first();
    first->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

} // namespace engine
