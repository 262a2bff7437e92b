#include "settings_file.h"

#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace engine {

namespace {

bool isInt32(double d) {
    return std::isfinite(d) && d == std::trunc(d) &&
           d >= std::numeric_limits<std::int32_t>::min() &&
           d <= std::numeric_limits<std::int32_t>::max();
}

// Reads the one table of a settings file by the JSON grammar, entry by entry, so that whatever
// breaks an entry (a number beyond 32 bits, a list, a broken escape, a NUL, a bare NaN) costs
// that entry alone: the reader goes on at the next comma. Only bytes that hold no table at all
// make the whole file unreadable; a table cut short keeps the entries before the cut.
class TableReader {
public:
    explicit TableReader(const QByteArray& bytes) : bytes_(bytes) {}

    std::optional<ParsedSettings> read(QString* reason) {
        ParsedSettings parsed;
        // Editors on some systems begin a UTF-8 file with a byte-order mark.
        if (bytes_.startsWith("\xEF\xBB\xBF")) at_ = 3;
        skipSpace();
        if (peek() != '{') {
            *reason = atEnd() ? QStringLiteral("is damaged: it is empty")
                              : QStringLiteral("does not hold a table of settings");
            return std::nullopt;
        }
        ++at_;
        while (true) {
            skipSpace();
            if (atEnd()) {
                parsed.wrongTypes = true;
                return parsed;
            }
            if (peek() == '}') {
                ++at_;
                break;
            }
            if (!readEntry(&parsed)) {
                parsed.wrongTypes = true;
                skipToNextEntry();
                continue;
            }
            skipSpace();
            if (peek() == ',') {
                ++at_;
                continue;
            }
            if (peek() != '}') {
                parsed.wrongTypes = true;
                skipToNextEntry();
            }
        }
        skipSpace();
        // Anything after the table is dropped, the table kept.
        if (!atEnd()) parsed.wrongTypes = true;
        return parsed;
    }

private:
    // One entry into the table; false where its bytes break off, at the byte that breaks it.
    bool readEntry(ParsedSettings* parsed) {
        std::optional<QString> key;
        if (!readString(&key)) return false;
        const auto drop = [&] {
            // A key given twice, the last copy unreadable: the earlier one is not its value.
            if (key) parsed->values.remove(*key);
            return false;
        };
        skipSpace();
        if (peek() != ':') return drop();
        ++at_;
        skipSpace();
        const qsizetype valueAt = at_;
        std::optional<SettingsValue> value;
        if (!readValue(&value)) {
            // A list or a text that never closes has run to the end: the next entry may
            // start within it.
            if (atEnd()) at_ = valueAt + 1;
            return drop();
        }
        if (!value || !key) {
            parsed->wrongTypes = true;
            drop();
            return true;
        }
        if (parsed->values.contains(*key)) parsed->wrongTypes = true;
        parsed->values.insert(*key, *value);
        return true;
    }

    // Past the next comma, or up to what may begin the next key, the end of the table or of
    // the file.
    void skipToNextEntry() {
        while (!atEnd() && peek() != ',' && peek() != '}' && peek() != '"')
            ++at_;
        if (peek() == ',') ++at_;
    }

    bool atEnd() const { return at_ >= bytes_.size(); }
    char peek() const { return atEnd() ? '\0' : bytes_.at(at_); }

    void skipSpace() {
        while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r'))
            ++at_;
    }

    // A string, decoded into *text, or nothing there when it cannot be decoded; false when no
    // string ends here.
    bool readString(std::optional<QString>* text) {
        if (peek() != '"') return false;
        ++at_;
        QString decoded;
        QByteArray run;
        bool good = true;
        // A U+FEFF inside a text is a character of it: only the file's first bytes are a
        // byte-order mark. Left to itself the decoder would drop one at the start of every run.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                      QStringDecoder::Flag::ConvertInitialBom);
        const auto flushRun = [&] {
            decoded += utf8.decode(run);
            if (utf8.hasError()) good = false;
            run.clear();
        };
        while (true) {
            if (atEnd()) return false;
            const char c = bytes_.at(at_++);
            if (c == '"') break;
            if (static_cast<unsigned char>(c) < 0x20) good = false;
            if (c != '\\') {
                run.append(c);
                continue;
            }
            flushRun();
            if (atEnd()) return false;
            const char e = bytes_.at(at_++);
            switch (e) {
            case '"':
                decoded += QLatin1Char('"');
                break;
            case '\\':
                decoded += QLatin1Char('\\');
                break;
            case '/':
                decoded += QLatin1Char('/');
                break;
            case 'b':
                decoded += QLatin1Char('\b');
                break;
            case 'f':
                decoded += QLatin1Char('\f');
                break;
            case 'n':
                decoded += QLatin1Char('\n');
                break;
            case 'r':
                decoded += QLatin1Char('\r');
                break;
            case 't':
                decoded += QLatin1Char('\t');
                break;
            case 'u': {
                bool ok = at_ + 4 <= bytes_.size();
                const uint unit = ok ? bytes_.mid(at_, 4).toUInt(&ok, 16) : 0;
                if (ok && bytes_.mid(at_, 4).contains('+')) ok = false;
                if (ok) {
                    at_ += 4;
                    decoded += QChar(static_cast<char16_t>(unit));
                } else {
                    good = false;
                }
                break;
            }
            default:
                good = false;
            }
        }
        flushRun();
        // Halves of a surrogate pair must come in pairs.
        for (qsizetype i = 0; good && i < decoded.size(); ++i) {
            const QChar ch = decoded.at(i);
            if (ch.isHighSurrogate() && i + 1 < decoded.size() &&
                decoded.at(i + 1).isLowSurrogate())
                ++i;
            else if (ch.isSurrogate())
                good = false;
        }
        if (good) *text = std::move(decoded);
        return true;
    }

    // A value: a text, a 32-bit integer, or nothing for any other value read whole; false when
    // no value ends here.
    bool readValue(std::optional<SettingsValue>* value) {
        const char c = peek();
        if (c == '"') {
            std::optional<QString> text;
            if (!readString(&text)) return false;
            if (text) *value = *text;
            return true;
        }
        if (c == '-' || (c >= '0' && c <= '9')) return readNumber(value);
        if (c == '[' || c == '{') return skipNested();
        for (const char* word : {"true", "false", "null"}) {
            const QByteArray literal(word);
            if (bytes_.mid(at_, literal.size()) == literal) {
                at_ += literal.size();
                return true;
            }
        }
        return false;
    }

    bool readNumber(std::optional<SettingsValue>* value) {
        const qsizetype start = at_;
        const auto digits = [this] {
            const qsizetype from = at_;
            while (!atEnd() && peek() >= '0' && peek() <= '9')
                ++at_;
            return at_ - from;
        };
        if (peek() == '-') ++at_;
        if (peek() == '0')
            ++at_;
        else if (digits() == 0)
            return false;
        if (peek() == '.') {
            ++at_;
            if (digits() == 0) return false;
        }
        if (peek() == 'e' || peek() == 'E') {
            ++at_;
            if (peek() == '+' || peek() == '-') ++at_;
            if (digits() == 0) return false;
        }
        bool ok = false;
        const double d = bytes_.mid(start, at_ - start).toDouble(&ok);
        // A number too large for a double reads as not ok, or as infinite: dropped alone.
        if (ok && isInt32(d)) *value = static_cast<std::int32_t>(d);
        return true;
    }

    // A list or a table inside a value: read to its end and dropped.
    bool skipNested() {
        QByteArray open;
        while (!atEnd()) {
            const char c = peek();
            if (c == '"') {
                std::optional<QString> ignored;
                if (!readString(&ignored)) return false;
                continue;
            }
            ++at_;
            if (c == '[' || c == '{') {
                open.append(c == '[' ? ']' : '}');
            } else if (c == ']' || c == '}') {
                if (open.isEmpty() || open.back() != c) return false;
                open.chop(1);
                if (open.isEmpty()) return true;
            }
        }
        return false;
    }

    const QByteArray& bytes_;
    qsizetype at_ = 0;
};

} // namespace

std::optional<ParsedSettings> parseSettingsFile(const QByteArray& bytes, QString* reason) {
    return TableReader(bytes).read(reason);
}

} // namespace engine
