#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QObject;
class QQuickItem;

namespace engine {

// An item as assistive tools know it: its role (a QAccessible::Role) and its name, as the
// screen set them with `Accessible.role`, `Accessible.name` and `Accessible.description`.
struct AccessibleItem {
    QQuickItem* item = nullptr;
    int role = 0;
    QString name;
    QString description;
};

// The item's accessibility settings (Qt's attached `Accessible` object), or nullptr when the
// screen gave it none.
QObject* accessibleSettings(const QQuickItem* item);

// The items under root that a reader finds, in the order of the tree: shown (a hidden item
// hides what it holds), with a role, not ignored. Read from the items themselves, so it works
// whether or not a platform reader is running.
QList<AccessibleItem> accessibleItems(QQuickItem* root);

// The names of the static texts among them, in that order: what a reader reads of a panel.
QStringList accessibleTexts(QQuickItem* root);

} // namespace engine
