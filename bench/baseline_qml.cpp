/*
 * Turns JSON descriptions of screens and questions into source text, by appending to byte arrays
 * that the callers write out. sceneQml walks its items in order and sends each by its "k" value to
 * textQml, rectangleQml or pictureQml, which build their lines from the small helpers above them.
 * screenQml is a separate, simpler path for texts alone, with its own reading of the keys. The
 * picture names come from baselineQmlFile, so an Image's source and the name its picture is saved
 * under agree. No state is kept between calls.
 */
#include "baseline_qml.h"

#include "shared.h"

#include <QJsonValue>

namespace bench {

namespace {

// A QML (and C++) string literal: quoted, with what would end or break it escaped.
QByteArray quoted(const QString& text) {
    // Works on UTF-8 bytes, not characters: the bytes of a multi-byte character are all 0x80 or
    // above, so they can't match the ASCII cases below and are copied as they are. The text a"b
    // comes out as "a\"b".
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

// QByteArray::number writes a decimal point whatever the locale, as QML needs. Ten significant
// digits hide rounding noise: 0.1 + 0.2 is written as 0.3. A missing key reads as 0.
QByteArray number(const QJsonValue& value) { return QByteArray::number(value.toDouble(), 'g', 10); }

// Four bindings share one line, so the semicolons between them are required; the closing newline
// lets the next line() start afresh.
QByteArray box(const QJsonObject& item) {
    return "        x: " + number(item.value(QStringLiteral("x"))) +
           "; y: " + number(item.value(QStringLiteral("y"))) +
           "; width: " + number(item.value(QStringLiteral("w"))) +
           "; height: " + number(item.value(QStringLiteral("h"))) + "\n";
}

// The value goes in as it stands: strings have to pass through quoted() first, while numbers,
// enumeration names and true go in bare.
QByteArray line(const char* name, const QByteArray& value) {
    return QByteArray("        ") + name + ": " + value + "\n";
}

// QML takes an enumeration by its name: the names of the values the screens use.
QByteArray named(const char* type, const QJsonValue& value,
                 std::initializer_list<std::pair<int, const char*>> names) {
    // Compares the whole value, not single bits. A value without a match is warned about and takes
    // the first name, so the QML still compiles; the list must therefore never be empty, and its
    // first entry is the fallback.
    for (const auto& [number, name] : names)
        if (value.toInt() == number) return QByteArray(type) + '.' + name;
    qWarning("no %s value %d", type, value.toInt());
    return QByteArray(type) + '.' + names.begin()->second;
}

QByteArray textQml(const QJsonObject& text) {
    QByteArray qml = "    Text {\n";
    const QString role = text.value(QStringLiteral("r")).toString();
    if (!role.isEmpty()) qml += line("objectName", quoted(role));
    qml += box(text);
    qml += line("color", quoted(text.value(QStringLiteral("color")).toString()));
    qml += line("font.pixelSize", number(text.value(QStringLiteral("s"))));
    if (text.value(QStringLiteral("b")).toBool()) qml += line("font.bold", "true");
    if (text.contains(QStringLiteral("f")))
        qml += line("font.family", quoted(text.value(QStringLiteral("f")).toString()));
    // A missing "ha" reads as 0, which is not in the table, so it gives a warning and
    // Text.AlignLeft; 4 gives Text.AlignHCenter.
    qml += line(
        "horizontalAlignment",
        named("Text", text.value(QStringLiteral("ha")),
              {{1, "AlignLeft"}, {2, "AlignRight"}, {4, "AlignHCenter"}, {8, "AlignJustify"}}));
    qml += line("verticalAlignment",
                named("Text", text.value(QStringLiteral("va")),
                      {{32, "AlignTop"}, {64, "AlignBottom"}, {128, "AlignVCenter"}}));
    if (text.contains(QStringLiteral("wrap")))
        qml += line("wrapMode",
                    named("Text", text.value(QStringLiteral("wrap")),
                          {{0, "NoWrap"}, {1, "WordWrap"}, {3, "WrapAnywhere"}, {4, "Wrap"}}));
    // The key has to be absent for a text without a style: a 0 would fall back to the first name,
    // Outline. The style colour is read only along with a style.
    if (text.contains(QStringLiteral("style"))) {
        qml += line("style", named("Text", text.value(QStringLiteral("style")),
                                   {{1, "Outline"}, {2, "Raised"}, {3, "Sunken"}}));
        qml += line("styleColor", quoted(text.value(QStringLiteral("sc")).toString()));
    }
    return qml + line("text", quoted(text.value(QStringLiteral("t")).toString())) + "    }\n";
}

QByteArray rectangleQml(const QJsonObject& rect) {
    QByteArray qml = "    Rectangle {\n" + box(rect);
    qml += line("color", quoted(rect.value(QStringLiteral("color")).toString()));
    // A missing radius reads as 0 and leaves the line out, which is Rectangle's square-cornered
    // default.
    if (const double radius = rect.value(QStringLiteral("radius")).toDouble(); radius > 0)
        qml += line("radius", number(radius));
    if (rect.contains(QStringLiteral("bw"))) {
        qml += line("border.width", number(rect.value(QStringLiteral("bw"))));
        qml += line("border.color", quoted(rect.value(QStringLiteral("bc")).toString()));
    }
    return qml + "    }\n";
}

// The source has no file ending: for Game/en the provider is asked for Game_en_backdrop or
// Game_en_drawn. Fill mode 0 is Image's default, Stretch, so it is left out.
QByteArray pictureQml(const QJsonObject& item, const QString& picture, int fillMode) {
    QByteArray qml = "    Image {\n" + box(item);
    qml += line("source", quoted(QStringLiteral("image://baseline/") + picture));
    if (fillMode != 0)
        qml += line("fillMode", named("Image", fillMode,
                                      {{1, "PreserveAspectFit"},
                                       {2, "PreserveAspectCrop"},
                                       {3, "Tile"},
                                       {4, "TileVertically"},
                                       {5, "TileHorizontally"},
                                       {6, "Pad"}}));
    return qml + "    }\n";
}

} // namespace

// These keys decide which scenes must exist: the program that writes the screens stops with an
// error when one has no scene. For en and ru the list is LanguageMenu, GameMenu/en, Game/en,
// GameMenu/ru, Game/ru.
QStringList baselineScreenKeys() {
    QStringList keys{QStringLiteral("LanguageMenu")};
    for (const QString& language : kLanguages)
        keys << QStringLiteral("GameMenu/") + language << QStringLiteral("Game/") + language;
    return keys;
}

QString baselineQmlFile(const QString& key) {
    // QString::replace changes the string in place, hence the copy of the key.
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
        // Here "f" is a list of faces and the first is taken, while textQml reads "f" as a single
        // string.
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

QString backdropPicture(const QString& key) {
    // The 4 is the length of ".qml", so it has to follow any change of the ending in
    // baselineQmlFile.
    return baselineQmlFile(key).chopped(4) + QStringLiteral("_backdrop");
}

QString drawnPicture(const QString& key) {
    return baselineQmlFile(key).chopped(4) + QStringLiteral("_drawn");
}

QByteArray sceneQml(const QJsonArray& items, const QString& key) {
    QByteArray qml = "// Written by element-quiz-baseline-screens: what one of the game's screens "
                     "draws.\nimport QtQuick\n\nItem {\n";
    // Later siblings are painted above earlier ones in Qt Quick, so the order of the items is the
    // order of drawing and must be kept. An item of an unknown kind adds nothing.
    for (const QJsonValue& value : items) {
        const QJsonObject item = value.toObject();
        const QString kind = item.value(QStringLiteral("k")).toString();
        if (kind == QLatin1String("text"))
            qml += textQml(item);
        else if (kind == QLatin1String("rect"))
            qml += rectangleQml(item);
        else if (kind == QLatin1String("backdrop"))
            qml +=
                pictureQml(item, backdropPicture(key), item.value(QStringLiteral("fill")).toInt());
        else if (kind == QLatin1String("drawn"))
            qml += pictureQml(item, drawnPicture(key), 0);
    }
    return qml + "}\n";
}

QByteArray questionsSource(const QJsonObject& questions) {
    QByteArray source = "// Written by element-quiz-baseline-screens: the game's first questions.\n"
                        "#include \"baseline_questions.h\"\n\nnamespace bench {\n\n"
                        "QStringList baselineQuestions(const QString& language) {\n";
    for (auto it = questions.begin(); it != questions.end(); ++it) {
        // The code is compared as Latin-1, so it should be plain ASCII; the questions go through
        // fromUtf8 because quoted() writes UTF-8. The comma after the last question is allowed in
        // a braced list, and a language without questions gets an empty one.
        source += "    if (language == QLatin1String(" + quoted(it.key()) + "))\n        return {";
        for (const QJsonValue& question : it.value().toArray())
            source += "\n            QString::fromUtf8(" + quoted(question.toString()) + "),";
        source += "\n        };\n";
    }
    return source + "    return {};\n}\n\n} // namespace bench\n";
}

} // namespace bench
