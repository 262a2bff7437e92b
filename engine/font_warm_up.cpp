#include "font_warm_up.h"

#include "background_work.h"

#include <QFontDatabase>
#include <QStringList>

namespace engine {

FontWarmUp::FontWarmUp() : scanned_(startAside([] { QFontDatabase::families(); })) {}

FontWarmUp::~FontWarmUp() {
    if (scanned_.valid()) scanned_.wait();
}

} // namespace engine
