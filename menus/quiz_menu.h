#pragma once

#include "services/screen_controller.h"
#include "services/screens.h"

#include <QString>
#include <QtQml/qqmlregistration.h>
#include <cstdint>

// The quiz menu: the stored record of every quiz length, a button per length, and the way
// back to the language choice.
class QuizMenu : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject* enkka10 MEMBER enkka10 REQUIRED)
    Q_PROPERTY(QObject* enkka25 MEMBER enkka25 REQUIRED)
    Q_PROPERTY(QObject* enkka50 MEMBER enkka50 REQUIRED)
    Q_PROPERTY(QObject* enkka75 MEMBER enkka75 REQUIRED)
    Q_PROPERTY(QObject* enkka100 MEMBER enkka100 REQUIRED)
    Q_PROPERTY(int oik10 MEMBER oik10)
    Q_PROPERTY(int vaar10 MEMBER vaar10)
    Q_PROPERTY(int time10 MEMBER time10)
    Q_PROPERTY(QObject* oikeita10 MEMBER oikeita10 REQUIRED)
    Q_PROPERTY(QObject* vaaria10 MEMBER vaaria10 REQUIRED)
    Q_PROPERTY(QObject* aika10 MEMBER aika10 REQUIRED)
    Q_PROPERTY(int oik25 MEMBER oik25)
    Q_PROPERTY(int vaar25 MEMBER vaar25)
    Q_PROPERTY(int time25 MEMBER time25)
    Q_PROPERTY(QObject* oikeita25 MEMBER oikeita25 REQUIRED)
    Q_PROPERTY(QObject* vaaria25 MEMBER vaaria25 REQUIRED)
    Q_PROPERTY(QObject* aika25 MEMBER aika25 REQUIRED)
    Q_PROPERTY(int oik50 MEMBER oik50)
    Q_PROPERTY(int vaar50 MEMBER vaar50)
    Q_PROPERTY(int time50 MEMBER time50)
    Q_PROPERTY(QObject* oikeita50 MEMBER oikeita50 REQUIRED)
    Q_PROPERTY(QObject* vaaria50 MEMBER vaaria50 REQUIRED)
    Q_PROPERTY(QObject* aika50 MEMBER aika50 REQUIRED)
    Q_PROPERTY(int oik75 MEMBER oik75)
    Q_PROPERTY(int vaar75 MEMBER vaar75)
    Q_PROPERTY(int time75 MEMBER time75)
    Q_PROPERTY(QObject* oikeita75 MEMBER oikeita75 REQUIRED)
    Q_PROPERTY(QObject* vaaria75 MEMBER vaaria75 REQUIRED)
    Q_PROPERTY(QObject* aika75 MEMBER aika75 REQUIRED)
    Q_PROPERTY(int oik100 MEMBER oik100)
    Q_PROPERTY(int vaar100 MEMBER vaar100)
    Q_PROPERTY(int time100 MEMBER time100)
    Q_PROPERTY(QObject* oikeita100 MEMBER oikeita100 REQUIRED)
    Q_PROPERTY(QObject* vaaria100 MEMBER vaaria100 REQUIRED)
    Q_PROPERTY(QObject* aika100 MEMBER aika100 REQUIRED)
    Q_PROPERTY(QObject* title MEMBER title REQUIRED)
    Q_PROPERTY(QObject* kieli MEMBER kieli REQUIRED)
    Q_PROPERTY(QString lang MEMBER lang NOTIFY langChanged)
public:
    using ScreenController::ScreenController;

    QObject* enkka10 = nullptr;
    QObject* enkka25 = nullptr;
    QObject* enkka50 = nullptr;
    QObject* enkka75 = nullptr;
    QObject* enkka100 = nullptr;
    std::int32_t oik10 = 0;
    std::int32_t vaar10 = 0;
    std::int32_t time10 = 0;
    QObject* oikeita10 = nullptr;
    QObject* vaaria10 = nullptr;
    QObject* aika10 = nullptr;
    std::int32_t oik25 = 0;
    std::int32_t vaar25 = 0;
    std::int32_t time25 = 0;
    QObject* oikeita25 = nullptr;
    QObject* vaaria25 = nullptr;
    QObject* aika25 = nullptr;
    std::int32_t oik50 = 0;
    std::int32_t vaar50 = 0;
    std::int32_t time50 = 0;
    QObject* oikeita50 = nullptr;
    QObject* vaaria50 = nullptr;
    QObject* aika50 = nullptr;
    std::int32_t oik75 = 0;
    std::int32_t vaar75 = 0;
    std::int32_t time75 = 0;
    QObject* oikeita75 = nullptr;
    QObject* vaaria75 = nullptr;
    QObject* aika75 = nullptr;
    std::int32_t oik100 = 0;
    std::int32_t vaar100 = 0;
    std::int32_t time100 = 0;
    QObject* oikeita100 = nullptr;
    QObject* vaaria100 = nullptr;
    QObject* aika100 = nullptr;
    QObject* title = nullptr;
    QObject* kieli = nullptr;
    QString lang;

    void create() override;
    void start() override;

    Q_INVOKABLE void vaihdaKieli();
    // Beside the quizzes: a practice round, the table to look over, what the player knows.
    Q_INVOKABLE void practise() { openScreen(screens::kPractice); }
    Q_INVOKABLE void explore() { openScreen(screens::kExplore); }
    Q_INVOKABLE void showKnowledge() { openScreen(screens::kKnowledge); }

    // One handler per quiz length.
    Q_INVOKABLE void kymmenen() { chooseQuiz(10); }
    Q_INVOKABLE void kakskytviisi() { chooseQuiz(25); }
    Q_INVOKABLE void viisikymmenta() { chooseQuiz(50); }
    Q_INVOKABLE void seitsemankytviisi() { chooseQuiz(75); }
    Q_INVOKABLE void sata() { chooseQuiz(100); }

signals:
    // The screen's texts follow the language read at creation.
    void langChanged();

private:
    void chooseQuiz(std::int32_t questionCount);
    void openScreen(const QString& name);
    void applyLanguage();
    void showRecords();
};
