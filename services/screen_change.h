#pragma once

#include "audio_controller.h"
#include "engine/screen_loader.h"

#include <QString>

// A button of the screens beside the quizzes that leads to another screen: the load is
// asked for first, then the click (the screen changes once the handler has returned).
inline void changeScreen(engine::ScreenLoader& screens, AudioController* ac, const QString& name) {
    screens.load(name);
    if (ac) ac->ClickSound();
}
