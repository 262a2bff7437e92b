#include "game_content.h"

#include "engine/content_files.h"
#include "languages.h"

QUrl GameContent::url(const QString& relativePath) const { return files_.url(relativePath); }

QVariantList GameContent::elements() const {
    if (elementsForScreens_.isEmpty()) {
        for (const content::Element& element : catalog_.elements)
            elementsForScreens_.push_back(QVariantMap{{QStringLiteral("number"), element.number},
                                                      {QStringLiteral("symbol"), element.symbol},
                                                      {QStringLiteral("row"), element.row},
                                                      {QStringLiteral("column"), element.column},
                                                      {QStringLiteral("kind"), int(element.kind)}});
    }
    return elementsForScreens_;
}

QVariantMap GameContent::tableTexts(const QString& languageCode) const {
    QVariantMap texts;
    forEachLanguageOf(languageCode, [&](const Language& language) {
        texts.insert(QStringLiteral("metal"), QString::fromUtf8(language.game.metalli));
        texts.insert(QStringLiteral("metalloid"), QString::fromUtf8(language.game.puolimetalli));
        texts.insert(QStringLiteral("nonmetal"), QString::fromUtf8(language.game.epametalli));
        texts.insert(QStringLiteral("quizMenu"), QString::fromUtf8(language.game.valikkoon));
    });
    return texts;
}
