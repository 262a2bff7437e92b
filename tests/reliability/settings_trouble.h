#pragma once

// What the settings reliability tests share: reading the real screens and playing a quiz on
// them, the files of a settings folder, a folder that refuses writes, and the warnings the
// screens print.

#include "../support/locked_folder.h"
#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "engine/file_store.h"
#include "game/manager.h"
#include "menus/quiz_menu.h"
#include "services/game_content.h"
#include "services/seconds.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <cstdio>
#include <fcntl.h>
#include <linux/fs.h>
#include <optional>
#include <sys/ioctl.h>
#include <unistd.h>

namespace trouble {

inline const QString kFileName = QStringLiteral("settings.json");
// A replacement writes settings.json.tmp-XXXXXX, of a name no other copy uses.
inline const QString kTempPattern = QStringLiteral("settings.json.tmp-*");
inline const QString kAsidePattern = QStringLiteral("settings.json.unreadable-*");

template <typename Controller> Controller* controllerOf(ScreenHarness& game) {
    QQuickItem* screen = game.runtime().screens().currentScreen();
    return screen ? screen->findChild<Controller*>() : nullptr;
}

inline QObject* fieldOf(const QObject* controller, const QByteArray& field) {
    return controller ? controller->property(field.constData()).value<QObject*>() : nullptr;
}

inline QString textOf(const QObject* controller, const QByteArray& label) {
    const QObject* object = fieldOf(controller, label);
    return object ? object->property("text").toString() : QStringLiteral("<no %1>").arg(label);
}

inline bool shownOnScreen(ScreenHarness& game, const QObject* controller, const QByteArray& field) {
    return game.onScreen(qobject_cast<QQuickItem*>(fieldOf(controller, field)));
}

// A record as a screen shows it: "7/3/42 s", or "none" while its panel is hidden.
inline QString recordText(const QString& correct, const QString& wrong, const QString& seconds) {
    return correct + QLatin1Char('/') + wrong + QLatin1Char('/') + seconds;
}

inline QString recordText(const std::optional<settings::Record>& record) {
    if (!record) return QStringLiteral("none");
    return recordText(QString::number(record->correct), QString::number(record->wrong),
                      seconds::text(record->seconds));
}

// The record the quiz menu on screen shows for one quiz length.
inline QString menuRecord(ScreenHarness& game, int mode) {
    const QuizMenu* menu = controllerOf<QuizMenu>(game);
    if (!menu) return QStringLiteral("<no quiz menu>");
    const QByteArray n = QByteArray::number(mode);
    if (!shownOnScreen(game, menu, "enkka" + n)) return QStringLiteral("none");
    return recordText(textOf(menu, "oikeita" + n), textOf(menu, "vaaria" + n),
                      textOf(menu, "aika" + n));
}

// The result and the record rows of the results panel on screen.
inline QString panelResult(const Manager* manager) {
    return recordText(textOf(manager, "oikeitaTulos"), textOf(manager, "vaariaTulos"),
                      textOf(manager, "aikaTulos"));
}
inline QString panelRecord(const Manager* manager) {
    return recordText(textOf(manager, "oikeitaEnnatys"), textOf(manager, "vaariaEnnatys"),
                      textOf(manager, "aikaEnnatys"));
}

// The notice that progress could not be saved, as the screen in front shows it (the results
// panel has one of its own): its bar, or nothing while it is hidden.
inline QQuickItem* shownNoticeBar(ScreenHarness& game) {
    for (const char* name : {"resultsSaveNoticeBar", "saveNoticeBar"}) {
        QQuickItem* bar = game.find(QLatin1String(name));
        if (bar && game.onScreen(bar)) return bar;
    }
    return nullptr;
}

// The notice's text, or "none" while it is hidden.
inline QString saveNotice(ScreenHarness& game) {
    if (!game.find(QStringLiteral("saveNoticeBar")))
        return QStringLiteral("<no notice on this screen>");
    const QQuickItem* bar = shownNoticeBar(game);
    if (!bar) return QStringLiteral("none");
    for (const QQuickItem* item : allItems(const_cast<QQuickItem*>(bar)))
        if (item->objectName() == QLatin1String("saveNotice") && game.onScreen(item))
            return item->property("text").toString();
    return QStringLiteral("<a notice without its text>");
}

// The notice's text for one of the game's own text keys, in English.
inline QString ownText(ScreenHarness& game, const char* key) {
    return game.session()
        .content()
        .ownTexts(QStringLiteral("en"))
        .value(QLatin1String(key))
        .toString();
}

inline bool resultsShown(ScreenHarness& game) {
    const Manager* manager = controllerOf<Manager>(game);
    return manager && shownOnScreen(game, manager, "endScreen") &&
           game.onScreen(game.find(QStringLiteral("tryAgain"))) &&
           game.onScreen(game.find(QStringLiteral("toMenu")));
}

// Taps `taps` answers on the game screen, the first `right` of them on the right cell, as
// fast as a player could; true once the results panel shows.
inline bool playQuiz(ScreenHarness& game, int taps, int right) {
    if (!quiz::answerByTaps(
            game, taps, [right](int tap) { return tap < right; }, [] { QTest::qWait(5); }))
        return false;
    return QTest::qWaitFor([&] { return resultsShown(game); }, 5000);
}

inline QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<cannot read ") + path.toUtf8() + '>';
    return file.readAll();
}

inline bool writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(bytes) == bytes.size() && file.flush();
}

inline QStringList asideFiles(const QString& folder) {
    return QDir(folder).entryList({kAsidePattern}, QDir::Files | QDir::Hidden, QDir::Name);
}

inline QStringList folderEntries(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// True when one of the files kept aside in the folder holds exactly these bytes.
inline bool keptAside(const QString& folder, const QByteArray& bytes) {
    for (const QString& name : asideFiles(folder))
        if (readBytes(QDir(folder).filePath(name)) == bytes) return true;
    return false;
}

// Collects what the screens warn about while it lives (a QML binding that fails, a label
// given nothing), and passes every message on as before.
class ScreenWarnings {
public:
    ScreenWarnings() {
        active_ = this;
        previous_ = qInstallMessageHandler(&ScreenWarnings::handle);
    }
    ~ScreenWarnings() {
        qInstallMessageHandler(previous_);
        active_ = nullptr;
    }
    ScreenWarnings(const ScreenWarnings&) = delete;
    ScreenWarnings& operator=(const ScreenWarnings&) = delete;

    // Warnings that point into the screens' QML.
    QStringList screenWarnings() const { return warnings_; }

private:
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (active_ && type != QtDebugMsg && type != QtInfoMsg &&
            (text.contains(QLatin1String(".qml")) || text.contains(QLatin1String("qrc:/"))))
            active_->warnings_.push_back(text);
        QtMessageHandler next = active_ ? active_->previous_ : nullptr;
        if (next)
            next(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, text)));
    }

    static inline ScreenWarnings* active_ = nullptr;
    QtMessageHandler previous_ = nullptr;
    QStringList warnings_;
};

} // namespace trouble
