#pragma once

#include "button_area.h"

#include <QPointer>
#include <QQuickItem>

namespace engine {

// A button with a panel behind its caption, both placed by the button itself rather than by
// bindings: `CaptionedButton { panel: Rectangle {...} caption: Text {...} }`. The panel
// fills the button, with corners rounded by a fifth of its height and an edge that
// thickens while the focus ring shows; the caption fills it less the side padding and a
// twentieth of its height (at least 2 px) above and below. A screen makes dozens of these
// at once, and their places follow from the button's size alone.
class CaptionedButton : public ButtonArea {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem* panel READ panel WRITE setPanel NOTIFY panelChanged)
    Q_PROPERTY(QQuickItem* caption READ caption WRITE setCaption NOTIFY captionChanged)
    // The room left and right of the caption: an eighth of the height unless set. A button
    // whose height follows its caption sets it from something else, or the caption's width
    // would depend on itself.
    Q_PROPERTY(qreal sidePadding READ sidePadding WRITE setSidePadding RESET resetSidePadding NOTIFY
                   sidePaddingChanged)
public:
    explicit CaptionedButton(QQuickItem* parent = nullptr);

    QQuickItem* panel() const { return panel_; }
    void setPanel(QQuickItem* panel);
    QQuickItem* caption() const { return caption_; }
    void setCaption(QQuickItem* caption);
    qreal sidePadding() const;
    void setSidePadding(qreal padding);
    void resetSidePadding();

signals:
    void panelChanged();
    void captionChanged();
    void sidePaddingChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void adopt(QQuickItem* item);
    void placePanel();
    void placeCaption();
    void showEdge();

    QPointer<QQuickItem> panel_;
    QPointer<QQuickItem> caption_;
    bool sidePaddingSet_ = false;
    qreal sidePadding_ = 0;
};

} // namespace engine
