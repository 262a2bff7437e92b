#include "baseline_qml.h"

#include "shared.h"

#include <QJsonValue>

namespace bench {

namespace {

// A QML (and C++) string literal: quoted, with what would end or break it escaped.
QByteArray quoted(const QString& text) {
    QByteArray out = "\"";
    for (const char c : text.toUtf8()) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            out += c;
        }
    }
    return out + '"';
}

QByteArray number(const QJsonValue& value) { return QByteArray::number(value.toDouble(), 'g', 10); }

} // namespace

QStringList baselineScreenKeys() {
    QStringList keys{QStringLiteral("LanguageMenu")};
    for (const QString& language : kLanguages)
        keys << QStringLiteral("GameMenu/") + language << QStringLiteral("Game/") + language;
    return keys;
}

QString baselineQmlFile(const QString& key) {
    return QString(key).replace(QLatin1Char('/'), QLatin1Char('_')) + QStringLiteral(".qml");
}

QByteArray screenQml(const QJsonArray& texts) {
    QByteArray qml = "// Written by element-quiz-baseline-screens: the texts of one of the game's "
                     "screens.\nimport QtQuick\n\nItem {\n";
    for (const QJsonValue& value : texts) {
        const QJsonObject text = value.toObject();
        qml += "    Text {\n";
        const QString role = text.value(QStringLiteral("r")).toString();
        if (!role.isEmpty()) qml += "        objectName: " + quoted(role) + "\n";
        qml += "        x: " + number(text.value(QStringLiteral("x"))) +
               "; y: " + number(text.value(QStringLiteral("y"))) +
               "; width: " + number(text.value(QStringLiteral("w"))) +
               "; height: " + number(text.value(QStringLiteral("h"))) + "\n";
        qml += "        color: \"white\"\n";
        qml += "        font.pixelSize: " + number(text.value(QStringLiteral("s"))) + "\n";
        if (text.value(QStringLiteral("b")).toBool()) qml += "        font.bold: true\n";
        const QJsonArray faces = text.value(QStringLiteral("f")).toArray();
        if (!faces.isEmpty())
            qml += "        font.family: " + quoted(faces.at(0).toString()) + "\n";
        if (text.value(QStringLiteral("c")).toBool())
            qml += "        horizontalAlignment: Text.AlignHCenter\n"
                   "        verticalAlignment: Text.AlignVCenter\n";
        qml += "        text: " + quoted(text.value(QStringLiteral("t")).toString()) + "\n";
        qml += "    }\n";
    }
    return qml + "}\n";
}

QByteArray questionsSource(const QJsonObject& questions) {
    QByteArray source = "// Written by element-quiz-baseline-screens: the game's first questions.\n"
                        "#include \"baseline_questions.h\"\n\nnamespace bench {\n\n"
                        "QStringList baselineQuestions(const QString& language) {\n";
    for (auto it = questions.begin(); it != questions.end(); ++it) {
        source += "    if (language == QLatin1String(" + quoted(it.key()) + "))\n        return {";
        for (const QJsonValue& question : it.value().toArray())
            source += "\n            QString::fromUtf8(" + quoted(question.toString()) + "),";
        source += "\n        };\n";
    }
    return source + "    return {};\n}\n\n} // namespace bench\n";
}

} // namespace bench
