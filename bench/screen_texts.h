#pragma once

// The texts of the game's screens, read off the real screens, which the baseline shows.

#include "screen_scene.h"
#include "shared.h"

#include <QHash>
#include <QJsonObject>
#include <QSize>
#include <QString>
#include <optional>

namespace bench {

// Runs the real screens once in each language and reads their texts: the language
// screen's 40 captions; the quiz menu's title, length buttons and language button; the
// game screen's 118 cell symbols, question, counters and legend (125 texts), and the first
// questions of a quiz. {"screens": {KEY: [text, ...]}, "questions": {code: [...]}}, the
// form TextScreens reads; nothing when a screen did not show or a text was missing. In a
// window of that size; with languageScreenOnly the language screen's captions alone. With
// scenes, each screen's whole scene too (screen_scene.h), under the same keys.
std::optional<QJsonObject> collectTexts(const QString& settingsFolder, QSize size = kWindowSize,
                                        bool languageScreenOnly = false,
                                        QHash<QString, Scene>* scenes = nullptr);

} // namespace bench
