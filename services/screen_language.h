#pragma once

#include "languages.h"

#include <QString>
#include <QStringList>

// The language a screen of the game's own shows its texts in: the stored one when the game
// has it, else Finnish, which the content's texts start in.
inline QString screenLanguageOf(const QString& stored) {
    QString chosen = QStringLiteral("fi");
    forEachLanguageOf(stored,
                      [&](const Language& language) { chosen = QLatin1String(language.code); });
    return chosen;
}

// The name of element n in a question bank: its first 118 entries name the elements in order.
inline QString elementNameIn(const QStringList& bank, int element) {
    return element >= 1 && element <= bank.size() && element <= 118 ? bank.at(element - 1)
                                                                    : QString();
}
