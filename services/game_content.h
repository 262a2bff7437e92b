#pragma once

#include "content_catalog.h"

#include <QObject>

namespace engine {
class ContentFiles;
}

// The content catalog as the screens see it: the program's start hands one to the QML engine
// as "GameContent", and the screens' bindings read from it. Everything a screen asks for is
// ready before that screen is built.
class GameContent : public QObject {
    Q_OBJECT
public:
    GameContent(const ContentCatalog& catalog, const engine::ContentFiles& files,
                QObject* parent = nullptr)
        : QObject(parent), catalog_(catalog), files_(files) {}

    const ContentCatalog& catalog() const { return catalog_; }

    Q_INVOKABLE QStringList bank(const QString& languageCode) const {
        return catalog_.banks.value(languageCode);
    }
    // The game's own texts in one language (texts/<code>.tsv), by key; empty for a code
    // without a table.
    Q_INVOKABLE QVariantMap ownTexts(const QString& languageCode) const {
        return catalog_.ownTexts.value(languageCode);
    }
    Q_INVOKABLE QList<int> answers() const { return catalog_.answers; }
    // Texts of the fixed tables that the screens beside the quizzes show too, in one
    // language: the legend's metal, metalloid and nonmetal, and quizMenu (the results' way
    // back to the quiz menu). Empty for a code without a row.
    Q_INVOKABLE QVariantMap tableTexts(const QString& languageCode) const;
    // One entry per element: number, symbol, row and column on the board, and kind (an
    // ElementClass).
    Q_INVOKABLE QVariantList elements() const;
    Q_INVOKABLE QList<QUrl> backdrops(const QString& screen) const {
        return catalog_.backdrops.value(screen);
    }
    Q_INVOKABLE QUrl url(const QString& relativePath) const;
    // The advertising identifiers and switches: androidGameId, iOSGameId, testMode,
    // androidUnitId and iosUnitId (the unit identifiers may be empty).
    Q_INVOKABLE QVariantMap adverts() const { return catalog_.adverts; }

private:
    const ContentCatalog& catalog_;
    // The elements as the board's model, made at the first call.
    mutable QVariantList elementsForScreens_;
    const engine::ContentFiles& files_;
};
