#pragma once

#include "services/content_screen_controller.h"

#include <QList>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

// What the player knows: every element of the board as not seen, learning or known (the
// player's history, learning_history.h), and how many are known.
class KnowledgeBoard : public ContentScreenController {
    Q_OBJECT
    QML_ELEMENT
    // By element, from element 1: 0 not seen, 1 learning, 2 known.
    Q_PROPERTY(QList<int> states READ states NOTIFY changed)
    Q_PROPERTY(int known READ known NOTIFY changed)
    Q_PROPERTY(int learning READ learning NOTIFY changed)
    Q_PROPERTY(int notSeen READ notSeen NOTIFY changed)
    Q_PROPERTY(int total READ total CONSTANT)
    // The element last tapped (0: none), by its name in the player's language.
    Q_PROPERTY(int chosen READ chosen NOTIFY chosenChanged)
    Q_PROPERTY(QString chosenName READ chosenName NOTIFY chosenChanged)
public:
    using ContentScreenController::ContentScreenController;

    void create() override;
    void start() override;

    Q_INVOKABLE void toMenu();
    Q_INVOKABLE void practise();
    Q_INVOKABLE void goBack() { toMenu(); }
    // A cell: picks its element out, to be named with what the player knows of it.
    Q_INVOKABLE void chooseElement(int element);

    QList<int> states() const { return states_; }
    int known() const { return count(2); }
    int learning() const { return count(1); }
    int notSeen() const { return count(0); }
    int total() const;
    int chosen() const { return chosen_; }
    QString chosenName() const { return chosenName_; }

signals:
    void changed();
    void chosenChanged();

private:
    int count(int state) const { return static_cast<int>(states_.count(state)); }

    QList<int> states_;
    QStringList bank_;
    int chosen_ = 0;
    QString chosenName_;
};
