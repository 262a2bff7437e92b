#include "accessible_items.h"

#include <QAccessible>
#include <QQuickItem>

namespace engine {

QObject* accessibleSettings(const QQuickItem* item) {
    // Qt makes the attached object a child of its item; its class is private to Qt Quick.
    for (QObject* child : item->children())
        if (qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0)
            return child;
    return nullptr;
}

namespace {

void collect(QQuickItem* item, QList<AccessibleItem>& into) {
    for (QQuickItem* child : item->childItems()) {
        if (!child->isVisible()) continue;
        if (const QObject* settings = accessibleSettings(child)) {
            const int role = settings->property("role").toInt();
            if (role != QAccessible::NoRole && !settings->property("ignored").toBool())
                into.push_back({child, role, settings->property("name").toString(),
                                settings->property("description").toString()});
        }
        collect(child, into);
    }
}

} // namespace

QList<AccessibleItem> accessibleItems(QQuickItem* root) {
    QList<AccessibleItem> items;
    if (root) collect(root, items);
    return items;
}

QStringList accessibleTexts(QQuickItem* root) {
    QStringList texts;
    for (const AccessibleItem& found : accessibleItems(root))
        if (found.role == QAccessible::StaticText && !found.name.trimmed().isEmpty())
            texts << found.name;
    return texts;
}

} // namespace engine
