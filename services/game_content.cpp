#include "game_content.h"

#include "engine/content_files.h"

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
