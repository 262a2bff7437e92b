#include "session_memory.h"

#include "engine/screen_manager.h"
#include "game/manager.h"
#include "game_driver.h"
#include "measure.h"
#include "shared.h"

#include <QTemporaryDir>
#include <cstdio>

namespace bench {

int childSession(const QStringList& languages) {
    QTemporaryDir folder(workFolderTemplate());
    // The same backdrops and questions in every run.
    GameDriver game(folder.path(), true, 1);
    if (!game.start(QStringLiteral("LanguageMenu"), kWindowSize)) return 1;
    int started = 0;
    QObject::connect(&game.runtime().screens(), &engine::ScreenManager::screenStarted,
                     [&started] { ++started; });
    const auto go = [&](const QString& button, const QString& screen) {
        const int before = started;
        FrameWatch watch(game.window(),
                         [&] { return started > before && game.screenName() == screen; });
        return game.tap(button) >= 0 && watch.wait() >= 0;
    };
    for (const QString& language : languages) {
        if (!go(QStringLiteral("StartGame") + language.toUpper(), QStringLiteral("GameMenu")) ||
            !go(QStringLiteral("quiz%1").arg(kQuizLength), QStringLiteral("Game")))
            return 1;
        Manager* m = game.manager();
        for (int i = 0; i < kQuizLength; ++i) {
            const qsizetype drawn = m->drawn().size();
            FrameWatch watch(game.window(),
                             [&] { return m->drawn().size() > drawn || m->finished(); });
            if (game.tap(QStringLiteral("cell%1").arg(m->currentAnswer())) < 0 || watch.wait() < 0)
                return 1;
        }
        if (waitForFrame(game.window(), [&] { return shown(m->endScreen); }) < 0 ||
            !go(QStringLiteral("toMenu"), QStringLiteral("GameMenu")) ||
            !go(QStringLiteral("languageMenu"), QStringLiteral("LanguageMenu")))
            return 1;
    }
    std::printf("peak-rss-kb %ld\n", bench::peakResidentKb());
    return 0;
}

QStringList sessionVisits(const QStringList& languages) {
    QStringList visits;
    for (const QString& language : languages)
        visits << QStringLiteral("LanguageMenu") << QStringLiteral("GameMenu/") + language
               << QStringLiteral("Game/") + language << QStringLiteral("GameMenu/") + language;
    visits << QStringLiteral("LanguageMenu");
    return visits;
}

} // namespace bench
