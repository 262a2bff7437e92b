#include "screen_texts.h"

#include "engine/file_store.h"
#include "engine/screen_manager.h"
#include "game/manager.h"
#include "game_driver.h"
#include "measure.h"
#include "menus/quiz_menu.h"
#include "services/settings_keys.h"
#include "shared.h"

#include <QFont>
#include <QGuiApplication>
#include <QJsonArray>
#include <QQuickItem>
#include <algorithm>
#include <cmath>

namespace bench {

namespace {

constexpr int kElements = 118;

QJsonObject entry(const QString& text, const QRectF& box, int pixelSize, bool bold) {
    return {{QStringLiteral("t"), text},         {QStringLiteral("x"), box.x()},
            {QStringLiteral("y"), box.y()},      {QStringLiteral("w"), box.width()},
            {QStringLiteral("h"), box.height()}, {QStringLiteral("s"), pixelSize},
            {QStringLiteral("b"), bold}};
}

QRectF sceneBox(const QQuickItem* item) {
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

// A Text item that a controller points at; empty when there is none or it shows nothing.
QJsonObject textEntry(QObject* label, const QString& role = QString()) {
    auto* item = qobject_cast<QQuickItem*>(label);
    if (!item || textOf(item).isEmpty()) return {};
    const QFont font = item->property("font").value<QFont>();
    QJsonObject text = entry(textOf(item), sceneBox(item),
                             font.pixelSize() > 0 ? font.pixelSize() : 14, font.bold());
    if (!role.isEmpty()) text.insert(QStringLiteral("r"), role);
    // A text in a face of its own (a language's caption among all of them) is drawn with
    // that face in the baseline too.
    if (font.families() != QGuiApplication::font().families())
        text.insert(QStringLiteral("f"), QJsonArray::fromStringList(font.families()));
    return text;
}

// A cell draws its symbol itself, bold and centred in the face inside its edge, at the
// size the face chooses for it.
QJsonObject cellEntry(QQuickItem* cell) {
    const QString symbol = cell ? cell->property("symbol").toString() : QString();
    if (symbol.isEmpty()) return {};
    const qreal inset = std::max<qreal>(1, std::round(cell->width() * 0.04));
    const QRectF face = sceneBox(cell).adjusted(inset, inset, -inset, -inset);
    const int pixelSize = std::max(1, int(std::min(face.height() * 0.5, face.width() * 0.42)));
    QJsonObject text = entry(symbol, face, pixelSize, true);
    text.insert(QStringLiteral("c"), true);
    return text;
}

QJsonArray labelsOf(const QList<QQuickItem*>& buttons) {
    QJsonArray texts;
    for (QQuickItem* button : buttons)
        texts.append(textEntry(button ? button->property("label").value<QObject*>() : nullptr));
    return texts;
}

bool complete(const QJsonArray& texts) {
    return std::all_of(texts.begin(), texts.end(),
                       [](const QJsonValue& t) { return !t.toObject().isEmpty(); });
}

} // namespace

std::optional<QJsonObject> collectTexts(const QString& settingsFolder, QSize size,
                                        bool languageScreenOnly, QHash<QString, Scene>* scenes) {
    const auto keepScene = [&](const QString& key, QQuickItem* screen,
                               const QHash<const QQuickItem*, QString>& roles = {}) {
        if (!scenes) return true;
        std::optional<Scene> scene = readScene(screen, roles);
        if (scene) scenes->insert(key, *scene);
        return scene.has_value();
    };
    GameDriver game(settingsFolder, false);
    if (!game.start(QStringLiteral("LanguageMenu"), size))
        return failed(QStringLiteral("the language screen did not open"));
    QJsonObject screens;
    QJsonObject questions;
    QList<QQuickItem*> languageButtons;
    for (QQuickItem* item : game.items())
        if (item->objectName().startsWith(QLatin1String("StartGame")))
            languageButtons.push_back(item);
    screens.insert(QStringLiteral("LanguageMenu"), labelsOf(languageButtons));
    if (!keepScene(QStringLiteral("LanguageMenu"), game.screen()))
        return failed(QStringLiteral("LanguageMenu has an item the baseline cannot draw"));
    if (languageScreenOnly) {
        if (!complete(screens.value(QStringLiteral("LanguageMenu")).toArray()))
            return failed(QStringLiteral("LanguageMenu has a text the benchmark cannot read"));
        return QJsonObject{{QStringLiteral("screens"), screens}};
    }

    engine::FileStore& store = game.runtime().store();
    for (const QString& language : kLanguages) {
        store.setText(settings::kLanguage, language);
        game.runtime().screens().load(QStringLiteral("GameMenu"));
        if (waitForFrame(game.window(),
                         [&] { return game.screenName() == QLatin1String("GameMenu"); }) < 0)
            return failed(QStringLiteral("the quiz menu did not open in ") + language);
        QuizMenu* menu = game.quizMenu();
        QJsonArray menuTexts{textEntry(menu->title)};
        for (const int mode : settings::kQuizModes)
            menuTexts.append(labelsOf({game.find(QStringLiteral("quiz%1").arg(mode))}).first());
        menuTexts.append(textEntry(menu->kieli));
        screens.insert(QStringLiteral("GameMenu/") + language, menuTexts);
        if (!keepScene(QStringLiteral("GameMenu/") + language, game.screen()))
            return failed(QStringLiteral("GameMenu has an item the baseline cannot draw"));

        store.setInt(settings::kQuestionCount, kQuizLength);
        game.runtime().screens().load(QStringLiteral("Game"));
        if (waitForFrame(game.window(), [&] {
                return game.screenName() == QLatin1String("Game") && game.manager() &&
                       !textOf(game.manager()->kysymys).isEmpty();
            }) < 0)
            return failed(QStringLiteral("the game screen did not open in ") + language);
        Manager* m = game.manager();
        QJsonArray gameTexts;
        for (int number = 1; number <= kElements; ++number)
            gameTexts.append(cellEntry(game.find(QStringLiteral("cell%1").arg(number))));
        gameTexts.append(textEntry(m->kysymys, QStringLiteral("question")));
        gameTexts.append(textEntry(m->oikeita, QStringLiteral("correct")));
        gameTexts.append(textEntry(m->vaaria, QStringLiteral("wrong")));
        gameTexts.append(textEntry(m->aika, QStringLiteral("clock")));
        gameTexts.append(textEntry(m->metalli));
        gameTexts.append(textEntry(m->puolimetalli));
        gameTexts.append(textEntry(m->epametalli));
        for (const auto& [key, texts] :
             {std::pair{QStringLiteral("LanguageMenu"),
                        screens.value(QStringLiteral("LanguageMenu")).toArray()},
              std::pair{QStringLiteral("GameMenu/") + language, menuTexts},
              std::pair{QStringLiteral("Game/") + language, gameTexts}})
            if (!complete(texts))
                return failed(QStringLiteral("%1 has a text the benchmark cannot read").arg(key));
        screens.insert(QStringLiteral("Game/") + language, gameTexts);
        const auto item = [](QObject* label) { return qobject_cast<const QQuickItem*>(label); };
        if (!keepScene(QStringLiteral("Game/") + language, game.screen(),
                       {{item(m->kysymys), QStringLiteral("question")},
                        {item(m->oikeita), QStringLiteral("correct")},
                        {item(m->vaaria), QStringLiteral("wrong")},
                        {item(m->aika), QStringLiteral("clock")}}))
            return failed(QStringLiteral("Game has an item the baseline cannot draw"));
        QJsonArray asked{m->currentQuestion()};
        for (int i = 1; i < kQuizLength; ++i) {
            QMetaObject::invokeMethod(m, "vastaa1", Qt::DirectConnection);
            asked.append(m->currentQuestion());
        }
        questions.insert(language, asked);
    }
    return QJsonObject{{QStringLiteral("screens"), screens},
                       {QStringLiteral("questions"), questions}};
}

} // namespace bench
