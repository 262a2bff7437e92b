#pragma once

#include "services/screen_controller.h"

#include <QFont>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

// The first screen: the player picks the interface language, once; later launches pass
// straight on to the quiz menu.
class LanguageController : public ScreenController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString lang MEMBER lang)
    // The language buttons in their places: [caption, handler, face, language tag] each.
    Q_PROPERTY(QVariantList buttons READ buttons CONSTANT)
public:
    using ScreenController::ScreenController;

    QString lang;

    void create() override;
    void start() override;

    QVariantList buttons() const;
    // The advance of the widest caption in this font, each in its language's face.
    Q_INVOKABLE qreal widestCaption(const QFont& font) const;
    // The handler of a language's button: "StartGame" and the code in upper case.
    static QString handlerOf(const QString& code);

    // One handler per language button.
    Q_INVOKABLE void StartGameAF() { chooseLanguage("af"); }
    Q_INVOKABLE void StartGameBG() { chooseLanguage("bg"); }
    Q_INVOKABLE void StartGameBN() { chooseLanguage("bn"); }
    Q_INVOKABLE void StartGameCA() { chooseLanguage("ca"); }
    Q_INVOKABLE void StartGameCS() { chooseLanguage("cs"); }
    Q_INVOKABLE void StartGameCY() { chooseLanguage("cy"); }
    Q_INVOKABLE void StartGameDA() { chooseLanguage("da"); }
    Q_INVOKABLE void StartGameDE() { chooseLanguage("de"); }
    Q_INVOKABLE void StartGameEL() { chooseLanguage("el"); }
    Q_INVOKABLE void StartGameEN() { chooseLanguage("en"); }
    Q_INVOKABLE void StartGameES() { chooseLanguage("es"); }
    Q_INVOKABLE void StartGameET() { chooseLanguage("et"); }
    Q_INVOKABLE void StartGameFI() { chooseLanguage("fi"); }
    Q_INVOKABLE void StartGameFR() { chooseLanguage("fr"); }
    Q_INVOKABLE void StartGameHI() { chooseLanguage("hi"); }
    Q_INVOKABLE void StartGameHR() { chooseLanguage("hr"); }
    Q_INVOKABLE void StartGameHU() { chooseLanguage("hu"); }
    Q_INVOKABLE void StartGameID() { chooseLanguage("id"); }
    Q_INVOKABLE void StartGameIS() { chooseLanguage("is"); }
    Q_INVOKABLE void StartGameIT() { chooseLanguage("it"); }
    Q_INVOKABLE void StartGameJA() { chooseLanguage("ja"); }
    Q_INVOKABLE void StartGameKO() { chooseLanguage("ko"); }
    Q_INVOKABLE void StartGameLT() { chooseLanguage("lt"); }
    Q_INVOKABLE void StartGameLV() { chooseLanguage("lv"); }
    Q_INVOKABLE void StartGameNL() { chooseLanguage("nl"); }
    Q_INVOKABLE void StartGameNO() { chooseLanguage("no"); }
    Q_INVOKABLE void StartGamePL() { chooseLanguage("pl"); }
    Q_INVOKABLE void StartGamePT() { chooseLanguage("pt"); }
    Q_INVOKABLE void StartGameRO() { chooseLanguage("ro"); }
    Q_INVOKABLE void StartGameRU() { chooseLanguage("ru"); }
    Q_INVOKABLE void StartGameSK() { chooseLanguage("sk"); }
    Q_INVOKABLE void StartGameSL() { chooseLanguage("sl"); }
    Q_INVOKABLE void StartGameSR() { chooseLanguage("sr"); }
    Q_INVOKABLE void StartGameSV() { chooseLanguage("sv"); }
    Q_INVOKABLE void StartGameTH() { chooseLanguage("th"); }
    Q_INVOKABLE void StartGameTU() { chooseLanguage("tu"); }
    Q_INVOKABLE void StartGameUK() { chooseLanguage("uk"); }
    Q_INVOKABLE void StartGameVI() { chooseLanguage("vi"); }
    Q_INVOKABLE void StartGameZH() { chooseLanguage("zh"); }
    Q_INVOKABLE void StartGameZHTW() { chooseLanguage("zhtw"); }

private:
    void chooseLanguage(const char* code);
};
