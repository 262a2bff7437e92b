#pragma once

// Cold starts: from the moment before the program is started to its first frame, the game
// beside the baseline showing the same texts, taking turns so that a slow moment of the
// machine falls on both.

#include "programs.h"
#include "series.h"

#include <optional>

namespace bench {

struct StartJobs {
    Job gameFresh;     // no language stored: the language screen
    Job gameStored;    // a language stored: the quiz menu
    Job bareLanguages; // the baseline with the language screen's texts
    Job bareMenu;      // ... and the quiz menu's
};

struct ColdStarts {
    Series languages;
    Series languagesBase;
    Series menu;
    Series menuBase;
};

std::optional<ColdStarts> measureColdStarts(const StartJobs& jobs, int starts,
                                            const Launch& launch);

} // namespace bench
