#include "line_breaks.h"

namespace engine {

QString LineBreaks::hinted(const QString& text) const { return text; }

} // namespace engine
