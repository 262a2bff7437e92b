#include "line_breaks.h"

#include <emscripten/val.h>

namespace engine {

QString LineBreaks::hinted(const QString& text) const {
    const emscripten::val breaks = emscripten::val::module_property("pageLineBreaks");
    if (breaks.isUndefined()) return text;
    return QString::fromStdString(breaks.call<std::string>("hinted", text.toStdString()));
}

} // namespace engine
