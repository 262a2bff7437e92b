#include "font_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace engine {

FontWarmUp::FontWarmUp(bool threads) {
    if (threads) scanned_ = std::async(std::launch::async, [] { QFontDatabase::families(); });
}

FontWarmUp::~FontWarmUp() {
    if (scanned_.valid()) scanned_.wait();
}

} // namespace engine
