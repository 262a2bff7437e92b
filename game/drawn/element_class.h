#pragma once

#include "readers/content_parsers.h"

#include <QtQml/qqmlregistration.h>

// The element classes as the screens name them: ElementClass.Metal, ElementClass.Metalloid,
// ElementClass.Nonmetal, each the value of the reader's class. (Qt 6.4 cannot register the
// reader's namespace itself as a foreign one: its generated registration does not compile.)
namespace ElementClassInScreens {
Q_NAMESPACE
QML_NAMED_ELEMENT(ElementClass)
enum Kind {
    Metal = int(content::ElementClass::Metal),
    Metalloid = int(content::ElementClass::Metalloid),
    Nonmetal = int(content::ElementClass::Nonmetal),
};
Q_ENUM_NS(Kind)
} // namespace ElementClassInScreens
