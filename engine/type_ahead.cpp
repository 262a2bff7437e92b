#include "type_ahead.h"

#include "button_area.h"
#include "key_navigation.h"

#include <QKeyEvent>
#include <QQuickWindow>

namespace engine {

TypeAhead::TypeAhead(QQuickWindow& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
}

bool TypeAhead::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_ || event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const QString text = key->text();
    if (text.isEmpty() ||
        !std::all_of(text.begin(), text.end(), [](QChar c) { return c.isLetter(); }))
        return false;
    if (!sinceLast_.isValid() || sinceLast_.elapsed() > kPauseMs) typed_.clear();
    sinceLast_.restart();
    typed_ += text;
    // Letters typed on from the focused button; a first letter, or the same one again, from
    // the button after it.
    const bool repeated = typed_.size() > 1 && typed_.count(typed_.front()) == typed_.size();
    QQuickItem* found = match(typed_, typed_.size() == 1);
    if (!found && repeated) found = match(typed_.left(1), true);
    if (!found) return false;
    found->forceActiveFocus(Qt::TabFocusReason);
    return true;
}

QQuickItem* TypeAhead::match(const QString& typed, bool fromNext) const {
    const QList<QQuickItem*> buttons = reachableButtons(window_.contentItem());
    const qsizetype current = buttons.indexOf(window_.activeFocusItem());
    const qsizetype start = current < 0 ? 0 : current + (fromNext ? 1 : 0);
    for (qsizetype step = 0; step < buttons.size(); ++step) {
        auto* button = qobject_cast<ButtonArea*>(buttons.at((start + step) % buttons.size()));
        if (button && !button->typeAhead().isEmpty() &&
            button->typeAhead().startsWith(typed, Qt::CaseInsensitive))
            return button;
    }
    return nullptr;
}

} // namespace engine
