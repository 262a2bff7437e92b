#include "captioned_button.h"

#include <algorithm>

namespace engine {

CaptionedButton::CaptionedButton(QQuickItem* parent) : ButtonArea(parent) {
    connect(this, &ButtonArea::focusShownChanged, this, &CaptionedButton::showEdge);
}

void CaptionedButton::adopt(QQuickItem* item) {
    if (!item) return;
    item->setParentItem(this);
    // The panel is drawn first, whichever of the two was handed over first.
    if (panel_ && caption_) panel_->stackBefore(caption_);
}

void CaptionedButton::setPanel(QQuickItem* panel) {
    if (panel == panel_) return;
    panel_ = panel;
    adopt(panel);
    placePanel();
    showEdge();
    emit panelChanged();
}

void CaptionedButton::setCaption(QQuickItem* caption) {
    if (caption == caption_) return;
    caption_ = caption;
    adopt(caption);
    placeCaption();
    emit captionChanged();
}

qreal CaptionedButton::sidePadding() const {
    return sidePaddingSet_ ? sidePadding_ : height() * 0.12;
}

void CaptionedButton::setSidePadding(qreal padding) {
    if (sidePaddingSet_ && padding == sidePadding_) return;
    sidePaddingSet_ = true;
    sidePadding_ = padding;
    placeCaption();
    emit sidePaddingChanged();
}

void CaptionedButton::resetSidePadding() {
    if (!sidePaddingSet_) return;
    sidePaddingSet_ = false;
    placeCaption();
    emit sidePaddingChanged();
}

void CaptionedButton::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    ButtonArea::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() == oldGeometry.size()) return;
    placePanel();
    placeCaption();
    if (!sidePaddingSet_ && newGeometry.height() != oldGeometry.height()) emit sidePaddingChanged();
}

void CaptionedButton::placePanel() {
    if (!panel_) return;
    panel_->setPosition(QPointF(0, 0));
    panel_->setSize(size());
    panel_->setProperty("radius", height() * 0.2);
}

void CaptionedButton::placeCaption() {
    if (!caption_) return;
    const qreal side = sidePadding();
    const qreal above = std::max<qreal>(2, height() * 0.05);
    caption_->setPosition(QPointF(side, above));
    caption_->setSize(QSizeF(width() - side - side, height() - above - above));
}

void CaptionedButton::showEdge() {
    if (!panel_) return;
    if (QObject* edge = panel_->property("border").value<QObject*>())
        edge->setProperty("width", focusShown() ? 3 : 1);
}

} // namespace engine
