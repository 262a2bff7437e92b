#include "page_mirror.h"

#include "accessible_items.h"
#include "announcer.h"
#include "button_area.h"
#include "spoken_language.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqml.h>
#include <emscripten.h>
#include <emscripten/bind.h>

namespace engine {

namespace {

// The element a role becomes on the page; none for roles the page shows otherwise.
QString pageRole(int role) {
    switch (role) {
    case QAccessible::Button:
        return QStringLiteral("button");
    case QAccessible::StaticText:
        return QStringLiteral("text");
    case QAccessible::Grouping:
    case QAccessible::List:
        return QStringLiteral("group");
    default:
        return {};
    }
}

// The nearest item above that is mirrored too, as an index into the copy, or -1.
int mirroredParent(const QQuickItem* item, const QList<QQuickItem*>& mirrored) {
    for (const QQuickItem* up = item->parentItem(); up; up = up->parentItem())
        if (const qsizetype at = mirrored.indexOf(const_cast<QQuickItem*>(up)); at >= 0)
            return int(at);
    return -1;
}

} // namespace

PageMirror::PageMirror(QQuickWindow& window) : QObject(&window), window_(window) {
    // What the screen shows changes only with a frame. The copy is made once the frames
    // pause (a list gliding, a screen coming in are copied where they come to rest, and
    // their frames are not slowed), and at least once a second while they go on.
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PageMirror::refresh);
    connect(&window_, &QQuickWindow::frameSwapped, this, [this] {
        if (sinceCopy_.isValid() && sinceCopy_.elapsed() > kLongestMs)
            refresh();
        else
            timer_.start(kRestMs);
    });
    timer_.start(kRestMs);
}

void PageMirror::listen(QQuickItem* root) {
    for (Announcer* announcer : root->findChildren<Announcer*>()) {
        if (heard_.contains(announcer)) continue;
        heard_.push_back(announcer);
        connect(announcer, &Announcer::spoken, this, [](const QString& text) {
            const QByteArray utf8 = text.toUtf8();
            EM_ASM(
                {
                    if (Module.pageMirror) Module.pageMirror.say(UTF8ToString($0));
                },
                utf8.constData());
        });
    }
    heard_.removeAll(nullptr);
}

void PageMirror::refresh() {
    QQuickItem* root = window_.contentItem();
    if (!root) return;
    sinceCopy_.restart();
    listen(root);
    QList<QQuickItem*> mirrored;
    QJsonArray copy;
    for (const AccessibleItem& found : accessibleItems(root)) {
        const QString role = pageRole(found.role);
        if (role.isEmpty() || found.name.trimmed().isEmpty()) continue;
        const QRectF box =
            found.item->mapRectToScene(QRectF(0, 0, found.item->width(), found.item->height()));
        const auto* spoken = qobject_cast<SpokenLanguage*>(
            qmlAttachedPropertiesObject<SpokenLanguage>(found.item, false));
        copy.append(QJsonObject{{QStringLiteral("role"), role},
                                {QStringLiteral("lang"), spoken ? spoken->tag() : QString()},
                                {QStringLiteral("name"), found.name},
                                {QStringLiteral("description"), found.description},
                                {QStringLiteral("parent"), mirroredParent(found.item, mirrored)},
                                {QStringLiteral("x"), qRound(box.x() * 10) / 10.0},
                                {QStringLiteral("y"), qRound(box.y() * 10) / 10.0},
                                {QStringLiteral("width"), qRound(box.width() * 10) / 10.0},
                                {QStringLiteral("height"), qRound(box.height() * 10) / 10.0}});
        mirrored.push_back(found.item);
    }
    const QByteArray json = QJsonDocument(copy).toJson(QJsonDocument::Compact);
    if (json == last_) return;
    last_ = json;
    items_.clear();
    for (QQuickItem* item : std::as_const(mirrored))
        items_.push_back(item);
    EM_ASM(
        {
            if (Module.pageMirror) Module.pageMirror.update(UTF8ToString($0));
        },
        json.constData());
}

bool PageMirror::press(int index) {
    if (index < 0 || index >= items_.size() || !items_.at(index)) return false;
    auto* button = qobject_cast<ButtonArea*>(items_.at(index).data());
    if (!button || !button->isVisible() || !button->isEnabled()) return false;
    button->trigger();
    return true;
}

namespace {

// The page's way in: a reader's activation of a mirrored button.
bool pressMirrored(int index) {
    for (QWindow* window : QGuiApplication::topLevelWindows())
        if (auto* mirror = window->findChild<PageMirror*>(QString(), Qt::FindDirectChildrenOnly))
            return mirror->press(index);
    return false;
}

} // namespace

} // namespace engine

EMSCRIPTEN_BINDINGS(page_mirror) { emscripten::function("pressMirrored", &engine::pressMirrored); }
