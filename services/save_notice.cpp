#include "save_notice.h"

#include "engine/key_value_store.h"
#include "engine/save_status.h"
#include "engine/ui.h"
#include "game_content.h"
#include "settings_keys.h"

void SaveNotice::create() {
    if (services().store) lang_ = settings::storedLanguage(*services().store);
    if (engine::SaveStatus* status = services().saveStatus) {
        connect(status, &engine::SaveStatus::changed, this, &SaveNotice::show);
        // Stored settings set aside at the start are told of once, on the first screen
        // with a notice, for as long as that screen shows and nothing else needs saying.
        setAsideTold_ = status->takeSetAside();
    }
    show();
}

QString SaveNotice::textKey() const {
    const engine::SaveStatus* status = services().saveStatus;
    switch (status ? status->problem() : engine::SaveStatus::Problem::None) {
    case engine::SaveStatus::Problem::None:
        return setAsideTold_ ? QStringLiteral("settings_set_aside") : QString();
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
    const QString key = textKey();
    const auto* own = qobject_cast<const GameContent*>(content);
    if (!key.isEmpty() && own) {
        // Before a language is chosen, English.
        QVariantMap texts = own->ownTexts(lang_);
        if (texts.isEmpty()) texts = own->ownTexts(QStringLiteral("en"));
        const QString message = texts.value(key).toString();
        if (message != message_) {
            message_ = message;
            emit messageChanged();
        }
    }
    engine::ui::setVisible(panel, !key.isEmpty());
}
