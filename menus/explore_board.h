#pragma once

#include "services/content_screen_controller.h"

#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// The table to look over: the board asks nothing; a tapped cell shows its element's name in
// the player's language, symbol, number and class, and the fact questions it answers.
class ExploreBoard : public ContentScreenController {
    Q_OBJECT
    QML_ELEMENT
    // The element shown, 0 before the first tap, and what is known of it.
    Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged)
    Q_PROPERTY(QString name READ name NOTIFY chosenChanged)
    Q_PROPERTY(QString symbol READ symbol NOTIFY chosenChanged)
    Q_PROPERTY(int kind READ kind NOTIFY chosenChanged)
    Q_PROPERTY(QString className READ className NOTIFY chosenChanged)
    Q_PROPERTY(QStringList facts READ facts NOTIFY chosenChanged)
public:
    using ContentScreenController::ContentScreenController;

    void create() override;
    void start() override;

    Q_INVOKABLE void chooseElement(int element);
    Q_INVOKABLE void toMenu();
    // The back key: the quiz menu.
    Q_INVOKABLE void goBack() { toMenu(); }

    int chosen() const { return chosen_; }
    QString name() const { return name_; }
    QString symbol() const { return symbol_; }
    int kind() const { return kind_; }
    QString className() const { return className_; }
    QStringList facts() const { return facts_; }

signals:
    void chosenChanged();

private:
    QStringList bank_;
    int chosen_ = 0;
    QString name_;
    QString symbol_;
    int kind_ = 0;
    QString className_;
    QStringList facts_;
};
