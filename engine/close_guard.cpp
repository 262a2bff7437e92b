#include "close_guard.h"

#include "file_store.h"

#include <QEvent>
#include <QWindow>
#include <chrono>

namespace engine {

namespace {

using namespace std::chrono_literals;

// Another copy of the game holds the folder for one save, well under a second even on a slow
// disk; a few of its saves fit in here.
constexpr auto kSavePatience = 5s;
constexpr auto kPollEvery = 50ms;
// Long enough to read the notice that the progress could not be saved.
constexpr auto kToldFor = 3s;

} // namespace

CloseGuard::CloseGuard(FileStore& store, QWindow& window, QObject* parent)
    : QObject(parent), store_(store) {
    window.installEventFilter(this);
    poll_.setInterval(kPollEvery);
    connect(&poll_, &QTimer::timeout, this, &CloseGuard::check);
}

bool CloseGuard::eventFilter(QObject* watched, QEvent* event) {
    // The window stays while a save is owed; once it may go, the program ends the game.
    if (event->type() == QEvent::Close && !done_ && (closing_ || !store_.allSaved())) {
        event->ignore();
        requestClose();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void CloseGuard::requestClose() {
    if (closing_) return;
    closing_ = true;
    if (store_.allSaved()) {
        finish(true);
        return;
    }
    store_.saveAgain();
    waited_.start();
    poll_.start();
}

void CloseGuard::check() {
    if (store_.allSaved()) {
        poll_.stop();
        finish(true);
        return;
    }
    if (store_.canSave() && std::chrono::milliseconds(waited_.elapsed()) < kSavePatience) {
        store_.saveAgain();
        return;
    }
    poll_.stop();
    store_.giveUp();
    QTimer::singleShot(kToldFor, this, [this] { finish(false); });
}

void CloseGuard::finish(bool saved) {
    done_ = true;
    emit finished(saved);
}

} // namespace engine
