#pragma once

// The questions the baseline shows on a game screen, one frame each: written at build time
// into baseline_questions.cpp from the real game's first questions in each language.

#include <QString>
#include <QStringList>

namespace bench {

// The questions of a language, in the order the game asked them; empty for another code.
QStringList baselineQuestions(const QString& language);

} // namespace bench
