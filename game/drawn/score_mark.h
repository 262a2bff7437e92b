#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QString>

// A tick ("correct"), a cross ("wrong"), a clock face ("time") or a chevron to the right
// ("more") or the left ("back"), drawn as strokes so that it
// needs no font. One item where shapes built of rectangles took seven: a quiz menu shows
// fifteen of them.
class ScoreMark : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit ScoreMark(QQuickItem* parent = nullptr);

    QString kind() const { return kind_; }
    void setKind(const QString& kind);
    QColor color() const { return color_; }
    void setColor(const QColor& color);

    void paint(QPainter* painter) override;

signals:
    void kindChanged();
    void colorChanged();

private:
    QString kind_ = QStringLiteral("correct");
    QColor color_ = Qt::white;
};
