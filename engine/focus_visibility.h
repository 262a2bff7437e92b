#pragma once

#include <QObject>

class QQuickWindow;

namespace engine {

// Whether the window shows where the keyboard focus is, as browsers decide for
// `:focus-visible`: from the first key press on, until the next tap or click. A player who
// only taps sees no ring, even on a button the game gave the focus to.
class FocusVisibility : public QObject {
    Q_OBJECT
public:
    explicit FocusVisibility(QQuickWindow& window);

    bool shown() const { return shown_; }
    // The window's own, or nullptr for a window without one.
    static FocusVisibility* of(const QQuickWindow* window);

signals:
    void shownChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setShown(bool shown);

    bool shown_ = false;
};

} // namespace engine
