#pragma once

#include "services/game_content.h"
#include "services/screen_controller.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The controller of a screen that reads the content's catalog (GameContent), which the
// screen's content sets.
class ContentScreenController : public ScreenController {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QObject* content READ content WRITE setContent REQUIRED)
    Q_PROPERTY(QString textLanguage READ textLanguage NOTIFY textLanguageChanged)
public:
    using ScreenController::ScreenController;

    QObject* content() const { return content_; }
    void setContent(QObject* content) {
        content_ = content;
        if (const GameContent* game = gameContent()) takeContent(*game);
    }
    // The language of the screen's texts: the stored one when the game has it, else Finnish,
    // whose texts the content starts with.
    QString textLanguage() const { return textLanguage_; }

signals:
    void textLanguageChanged();

protected:
    // The catalog; none while the content is not the game's.
    const GameContent* gameContent() const {
        return qobject_cast<const GameContent*>(content_.data());
    }
    // What the screen takes from the catalog as soon as it is set.
    virtual void takeContent(const GameContent& game) { Q_UNUSED(game); }
    void setTextLanguage(const QString& code) {
        textLanguage_ = code;
        emit textLanguageChanged();
    }

private:
    QPointer<QObject> content_;
    QString textLanguage_ = QStringLiteral("fi");
};
