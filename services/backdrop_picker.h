#pragma once

#include <QList>
#include <QObject>
#include <QUrl>

namespace engine {
class RandomSource;
}

// How many backdrops each screen has at least, and draws from.
inline constexpr int kBackdropDraw = 20;

// Shows one of the first 20 backdrops of a screen, drawn anew at every visit.
void pickBackdrop(engine::RandomSource& random, const QList<QUrl>& backdrops, QObject* shownOn);
