#pragma once

// Screen changes and answer taps, in this process: the real game tapped through real mouse
// events, and the baseline's answer to the same taps.

#include "series.h"

#include <QJsonObject>
#include <optional>

namespace bench {

struct GameFigures {
    Series quizToGame;
    Series tryAgainToGame;
    Series tapToFrame;
    int taps = 0;
    int tapsOnNextFrame = 0;
    // The longest frame around the results of a quiz that wrote a new record, and of one
    // that did not.
    Series recordFrame;
    Series plainEndFrame;
    int recordQuizzes = 0;
    int recordsWritten = 0;
};

// Runs times: the quiz button, a quiz that sets a record, try again, a quiz that does not,
// back to the menu.
std::optional<GameFigures> measureGame(int runs);

struct BaselineFigures {
    Series menuToGame;
    Series gameToGame;
    Series tapToFrame;
};

// The bare program's answer to the same taps: a tap builds the next screen of texts, or
// changes the question and a counter. texts: as collectTexts gives them.
std::optional<BaselineFigures> measureBaseline(const QJsonObject& texts, int runs);

} // namespace bench
