#include "content_loader.h"

#include "backdrop_picker.h"
#include "engine/background_work.h"
#include "engine/clip_cache.h"
#include "engine/content_files.h"
#include "languages.h"
#include "own_text_keys.h"
#include "readers/content_parsers.h"
#include "readers/picture_check.h"
#include "screens.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QThread>
#include <algorithm>

namespace {

const QStringList kSounds{QStringLiteral("sounds/click.wav"), QStringLiteral("sounds/collect.wav"),
                          QStringLiteral("sounds/lose.wav")};

// A picture that is not a PNG file is decoded whatever the depth: there is no cheaper look.
void checkPicture(const engine::ContentFiles& files, ContentLoader::Picture& picture,
                  ContentLoader::PictureCheck depth, QImage& image) {
    QByteArray bytes;
    if (!files.read(files.url(picture.path), &bytes, &picture.error)) return;
    if (content::looksLikePng(bytes)) {
        picture.error = content::pngStructureProblem(bytes);
        if (!picture.error.isEmpty()) return;
        if (depth == ContentLoader::PictureCheck::Structure) {
            picture.sound = true;
            return;
        }
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    picture.sound = reader.read(&image);
    if (!picture.sound) picture.error = reader.errorString();
}

} // namespace

ContentLoader::ContentLoader(const engine::ContentFiles& files, bool threads)
    : files_(files), threads_(threads) {}

QString ContentLoader::where(const QString& path) const {
    return files_.describe(files_.url(path));
}

std::optional<QByteArray> ContentLoader::readFile(const QString& path,
                                                  QStringList& problems) const {
    QByteArray bytes;
    QString error;
    if (!files_.read(files_.url(path), &bytes, &error)) {
        problems << QStringLiteral("%1: %2").arg(where(path), error);
        return std::nullopt;
    }
    return bytes;
}

QStringList ContentLoader::begin(PictureCheck pictures) {
    QStringList problems;
    depth_ = pictures;
    readInto(QStringLiteral("questions/answers.txt"), content::parseAnswers, catalog_.answers,
             problems);
    readInto(QStringLiteral("elements.tsv"), content::parseElements, catalog_.elements, problems);
    listBackdrops();
    readSounds(problems);
    readInto(QStringLiteral("adverts.json"), content::parseAdverts, catalog_.adverts, problems);
    // The other languages' own texts wait for finish(), but for the one the player chose.
    problems += readOwnTexts({});
    return problems;
}

QStringList ContentLoader::finish() {
    // The 40 question banks, most of the text the game reads, only the game screen needs: they
    // are parsed on a thread of their own while the backdrops are checked.
    auto banks = engine::startInBackground(threads_, [this] { return readBanks(); });
    QStringList problems = checkBackdrops(screens::kWithBackdrops);
    QStringList codes;
    for (const Language& language : kLanguages)
        codes << QLatin1String(language.code);
    problems += readOwnTexts(codes);
    Banks read = banks.get();
    catalog_.banks = std::move(read.banks);
    problems = read.problems + problems;
    finished_ = true;
    return problems;
}

ContentLoader::Banks ContentLoader::readBanks() const {
    Banks read;
    for (const Language& language : kLanguages) {
        const QString code = QLatin1String(language.code);
        const QString path = QStringLiteral("questions/%1.txt").arg(code);
        const auto bytes = readFile(path, read.problems);
        if (!bytes) continue;
        if (auto bank = content::parseBank(*bytes, where(path), read.problems))
            read.banks.insert(code, *bank);
    }
    return read;
}

template <typename Value, typename Reader>
void ContentLoader::readInto(const QString& path, Reader reader, Value& into,
                             QStringList& problems) {
    const auto bytes = readFile(path, problems);
    if (!bytes) return;
    if (auto value = reader(*bytes, where(path), problems)) into = std::move(*value);
}

void ContentLoader::readSounds(QStringList& problems) {
    for (const QString& path : kSounds) {
        QString error;
        const auto bytes = readFile(path, problems);
        if (!bytes) continue;
        if (auto clip = engine::decodeWave(*bytes, &error))
            catalog_.sounds.insert(path, std::make_shared<const engine::PcmClip>(std::move(*clip)));
        else
            problems << QStringLiteral("%1: %2").arg(where(path), error);
    }
}

// The game's own texts (those beyond the fixed tables of the screens): every table has the
// game's keys, and the translations keep the placeholders of the English texts, which are
// read first.
QStringList ContentLoader::readOwnTexts(const QStringList& codes) {
    QStringList problems;
    QStringList keys;
    for (const char* key : kOwnTextKeys)
        keys << QLatin1String(key);
    const QString englishCode = QStringLiteral("en");
    // A code that is no language of the game (a stored setting may hold anything) has no
    // table to read.
    QStringList unread{englishCode};
    for (const QString& code : codes)
        forEachLanguageOf(code, [&](const Language&) { unread << code; });
    for (const QString& code : std::as_const(unread)) {
        if (ownTextsRead_.contains(code)) continue;
        ownTextsRead_.insert(code);
        const QString path = QStringLiteral("texts/%1.tsv").arg(code);
        const auto bytes = readFile(path, problems);
        if (!bytes) continue;
        auto texts = content::parseOwnTexts(*bytes, where(path), problems);
        if (!texts) continue;
        const content::OwnTexts* english = code == englishCode ? nullptr : englishTexts_.get();
        const QStringList found = content::ownTextsProblems(*texts, keys, english, where(path));
        problems += found;
        if (!found.isEmpty()) continue;
        catalog_.ownTexts.insert(code, texts->texts);
        if (code == englishCode) englishTexts_ = std::make_shared<content::OwnTexts>(*texts);
    }
    return problems;
}

void ContentLoader::listBackdrops() {
    for (const QString& screen : screens::kWithBackdrops) {
        QList<QUrl> found;
        std::vector<Picture>& pictures = unchecked_[screen];
        for (const QString& path : files_.list(QStringLiteral("backdrops/") + screen)) {
            pictures.push_back({path, false, QString()});
            found.push_back(files_.url(path));
        }
        catalog_.backdrops.insert(screen, found);
    }
}

QStringList ContentLoader::checkBackdrops(const QStringList& screens) {
    std::vector<Picture*> pictures;
    QStringList named;
    for (const QString& screen : screens) {
        const auto found = unchecked_.find(screen);
        if (found == unchecked_.end()) continue;
        named << screen;
        for (Picture& picture : *found)
            pictures.push_back(&picture);
    }
    // The pictures are checked by a few threads; a decode goes into one image per thread, as
    // fresh memory for every picture and many threads asking for it at once would slow the
    // rest of the start down more than the work.
    const int workers = threads_ ? std::clamp(QThread::idealThreadCount() - 1, 1, 4) : 1;
    std::vector<std::future<void>> checks;
    for (int worker = 0; worker < workers; ++worker) {
        checks.push_back(engine::startInBackground(threads_, [&, worker] {
            QImage image;
            for (std::size_t i = worker; i < pictures.size(); i += workers)
                checkPicture(files_, *pictures[i], depth_, image);
        }));
    }
    for (auto& check : checks)
        check.get();

    QStringList problems;
    for (const QString& screen : std::as_const(named)) {
        const std::vector<Picture> checked = unchecked_.take(screen);
        QList<QUrl> sound;
        for (const Picture& picture : checked) {
            if (!picture.sound) {
                problems << QStringLiteral("%1: is not a picture (%2)")
                                .arg(where(picture.path), picture.error);
                continue;
            }
            sound.push_back(files_.url(picture.path));
        }
        if (sound.size() < kBackdropDraw) {
            problems << QStringLiteral("%1: has %2 backdrops; each screen needs %3")
                            .arg(where(QStringLiteral("backdrops/") + screen))
                            .arg(sound.size())
                            .arg(kBackdropDraw);
        }
        catalog_.backdrops.insert(screen, sound);
    }
    return problems;
}
