#include "language_in_use.h"

#include "engine/platform_start.h"
#include "languages.h"

void showScreensIn(const QString& code) {
    engine::preferFacesFor(faceOf(code));
    engine::setTextLanguage(languageTagOf(code));
}
