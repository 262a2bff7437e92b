#pragma once

#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>

namespace engine {

// A tappable area of the screen content: a tap (touch or mouse) that starts and ends on it
// calls the public method of that name on its target, and so do Enter and Space while it has
// the keyboard focus. Arrow keys move the focus to the next button that way on the screen;
// a button that takes the focus scrolls into view.
class ButtonArea : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* target READ target WRITE setTarget NOTIFY targetChanged)
    Q_PROPERTY(QString method READ method WRITE setMethod NOTIFY methodChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    // What typing selects the button by (TypeAhead), or nothing.
    Q_PROPERTY(QString typeAhead READ typeAhead WRITE setTypeAhead NOTIFY typeAheadChanged)
    // Whether to draw the focus ring: it has the focus, and the keyboard is in use.
    Q_PROPERTY(bool focusShown READ focusShown NOTIFY focusShownChanged)
public:
    explicit ButtonArea(QQuickItem* parent = nullptr);

    QObject* target() const { return target_; }
    void setTarget(QObject* target);
    QString method() const { return method_; }
    void setMethod(const QString& method);
    bool pressed() const { return pressed_; }
    QString typeAhead() const { return typeAhead_; }
    void setTypeAhead(const QString& text);
    bool focusShown() const { return focusShown_; }

    // Calls the method as a tap would.
    Q_INVOKABLE void trigger();

signals:
    void targetChanged();
    void methodChanged();
    void pressedChanged();
    void typeAheadChanged();
    void focusShownChanged();

protected:
    // False for an area the keyboard must never stop on, whatever it calls.
    void setKeyboardReachable(bool reachable);

    void mousePressEvent(QMouseEvent* event) override;
    // A second tap at the same place soon after the first comes as a double click, in
    // place of its press: a tap all the same.
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    void setPressed(bool pressed);
    void updateFocusShown();
    void resolve();

    QPointer<QObject> target_;
    QString method_;
    QMetaMethod resolved_;
    bool pressed_ = false;
    bool keyboardReachable_ = true;
    QString typeAhead_;
    bool focusShown_ = false;
    QMetaObject::Connection visibility_;
};

} // namespace engine
