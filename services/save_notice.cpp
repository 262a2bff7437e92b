#include "save_notice.h"

#include "engine/key_value_store.h"
#include "engine/save_status.h"
#include "engine/ui.h"
#include "game_content.h"
#include "languages.h"
#include "settings_keys.h"

#include <QLocale>

namespace {
const QString kUnreadable = QStringLiteral("settings_unreadable");
} // namespace

void SaveNotice::create() {
    if (services().store) lang_ = settings::storedLanguage(*services().store);
    if (lang_.isEmpty()) lang_ = languageOfLocale(QLocale());
    if (engine::SaveStatus* status = services().saveStatus) {
        // The player has been told by the screens before; a quiz is under way now.
        if (endsStartNotice) status->setUnreadableCopy(QString());
        connect(status, &engine::SaveStatus::changed, this, &SaveNotice::show);
    }
    show();
}

void SaveNotice::setActive(bool active) {
    if (active == active_) return;
    active_ = active;
    emit activeChanged();
    show();
}

QString SaveNotice::textKey() const {
    const engine::SaveStatus* status = services().saveStatus;
    if (!status) return {};
    switch (status->problem()) {
    case engine::SaveStatus::Problem::None:
        return status->unreadableCopy().isEmpty() ? QString() : kUnreadable;
    case engine::SaveStatus::Problem::NotKept:
        return QStringLiteral("save_not_kept");
    case engine::SaveStatus::Problem::DiskFull:
        return QStringLiteral("save_failed_disk_full");
    case engine::SaveStatus::Problem::NoPermission:
        return QStringLiteral("save_failed_no_permission");
    case engine::SaveStatus::Problem::Other:
        break;
    }
    return QStringLiteral("save_failed");
}

void SaveNotice::show() {
    const QString key = active_ ? textKey() : QString();
    const auto* own = qobject_cast<const GameContent*>(content);
    if (!key.isEmpty() && own) {
        QVariantMap texts = own->ownTexts(lang_);
        if (texts.isEmpty()) texts = own->ownTexts(QStringLiteral("en"));
        QString message = texts.value(key).toString();
        if (key == kUnreadable)
            message.replace(QLatin1String("%1"), services().saveStatus->unreadableCopy());
        if (message != message_) {
            message_ = message;
            emit messageChanged();
        }
    }
    engine::ui::setVisible(panel, !key.isEmpty());
}
