#include "screen_controller.h"

#include "services/backdrop_picker.h"

void ScreenController::arvoTausta() { pickBackdrop(*services().random, taustat, tausta); }
