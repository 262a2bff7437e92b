#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

// The button behind one cell of a board whose controller takes the element as an argument
// (chooseElement(int)): a cell's tap calls tap(), which hands its number on.
class ElementTap : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QObject* board MEMBER board)
public:
    using QObject::QObject;

    int number = 0;
    QPointer<QObject> board;

    Q_INVOKABLE void tap() {
        if (board)
            QMetaObject::invokeMethod(board, "chooseElement", Qt::DirectConnection,
                                      Q_ARG(int, number));
    }
};
