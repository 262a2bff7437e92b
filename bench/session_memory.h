#pragma once

// A player's session through every screen in several languages, and the peak resident
// memory (VmHWM) it takes.

#include <QStringList>

namespace bench {

// In a copy of the benchmark started for it: the real game, with sound, tapped through the
// language screen, the quiz menu and a quiz in each language. Prints "peak-rss-kb N".
int childSession(const QStringList& languages);

// The screens the baseline shows for the same session, in its --visit form.
QStringList sessionVisits(const QStringList& languages);

} // namespace bench
