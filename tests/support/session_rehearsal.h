#pragma once

// The first session of a new player, played offscreen to learn where the real program's
// buttons are and which cell answers each question: with the same random seed and window
// size the real program draws the same questions in the same places.

#include "game/manager.h"
#include "quiz_taps.h"
#include "screen_harness.h"

#include <QList>
#include <QPoint>
#include <QTest>

struct RehearsedSession {
    // English, a quiz of 10, then the ten answers: `right` right ones first.
    QList<QPoint> taps;
    // The results panel's quiz-menu button.
    QPoint toMenu;
};

inline QPoint centreOf(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

// False when a step of the session did not happen as a player would see it.
inline bool rehearseFirstQuiz(ScreenHarness& rehearsal, int right, RehearsedSession& session) {
    for (const char* button : {"StartGameEN", "quiz10"}) {
        QQuickItem* item = rehearsal.find(QString::fromLatin1(button));
        if (!item) return false;
        session.taps << centreOf(item);
        if (!rehearsal.tap(item)) return false;
        if (!rehearsal.waitForScreen(session.taps.size() == 1 ? QStringLiteral("GameMenu")
                                                              : QStringLiteral("Game")))
            return false;
    }
    auto* manager = rehearsal.runtime().screens().currentScreen()->findChild<Manager*>();
    if (!manager) return false;
    for (int question = 0; question < 10; ++question) {
        const int answer = manager->currentAnswer();
        const QString cell = quiz::cellName(quiz::cellFor(answer, question < right));
        QQuickItem* item = rehearsal.find(cell);
        if (!item) return false;
        session.taps << centreOf(item);
        if (!rehearsal.tap(item)) return false;
    }
    if (!QTest::qWaitFor(
            [&] { return rehearsal.onScreen(rehearsal.find(QStringLiteral("toMenu"))); }, 3000))
        return false;
    session.toMenu = centreOf(rehearsal.find(QStringLiteral("toMenu")));
    return true;
}
