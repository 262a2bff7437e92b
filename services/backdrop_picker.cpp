#include "backdrop_picker.h"

#include "engine/random_source.h"
#include "engine/ui.h"

void pickBackdrop(engine::RandomSource& random, const QList<QUrl>& backdrops, QObject* shownOn) {
    const int i = random.range(0, kBackdropDraw);
    // A screen with fewer pictures than the draw wraps round instead of reading past its list.
    if (backdrops.isEmpty()) return;
    engine::ui::setPicture(shownOn, backdrops.at(i % backdrops.size()));
}
