#pragma once

#include <QString>

// Shows the screens made from now on in the language with this code: drawn in its face first,
// and named to screen readers as that language. An empty code (none chosen yet): no
// language's face first, and no language of the game's own for readers.
void showScreensIn(const QString& code);
