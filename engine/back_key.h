#pragma once

#include "button_area.h"

#include <QPointer>

namespace engine {

// The platform's way back: Escape on a keyboard, the back key on Android. A button that no
// finger reaches: while it is on the screen in front, the key presses it, wherever the
// keyboard focus is.
class BackKey : public ButtonArea {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit BackKey(QQuickItem* parent = nullptr);
    ~BackKey() override;

protected:
    void itemChange(ItemChange change, const ItemChangeData& data) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch(QQuickWindow* window);

    QPointer<QQuickWindow> window_;
};

} // namespace engine
