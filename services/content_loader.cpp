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

// A future of work on a thread of its own waits for it as it goes; one of work that was to
// run on this thread drops it unrun.
ContentLoader::~ContentLoader() = default;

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
    // The 40 question banks are parsed on a thread of their own while the first screen is
    // built: together they are most of the text the game reads at start.
    banks_ = engine::startInBackground(threads_, [this] { return readBanks(); });
    readInto(QStringLiteral("questions/answers.txt"), content::parseAnswers, catalog_.answers,
             problems);
    readInto(QStringLiteral("elements.tsv"), content::parseElements, catalog_.elements, problems);
    startBackdropChecks(pictures);
    readSounds(problems);
    readInto(QStringLiteral("adverts.json"), content::parseAdverts, catalog_.adverts, problems);
    readOwnTexts(problems);
    return problems;
}

QStringList ContentLoader::finish() {
    QStringList problems;
    if (banks_.valid()) {
        Banks read = banks_.get();
        catalog_.banks = std::move(read.banks);
        problems += read.problems;
    }
    finishBackdropChecks(problems);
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
// game's keys, and the translations keep the placeholders of the English texts. They are
// read at once, as any screen may show them.
void ContentLoader::readOwnTexts(QStringList& problems) {
    QStringList keys;
    for (const char* key : kOwnTextKeys)
        keys << QLatin1String(key);
    const auto readTable =
        [&](const QString& code,
            const content::OwnTexts* english) -> std::optional<content::OwnTexts> {
        const QString path = QStringLiteral("texts/%1.tsv").arg(code);
        const auto bytes = readFile(path, problems);
        if (!bytes) return std::nullopt;
        auto texts = content::parseOwnTexts(*bytes, where(path), problems);
        if (!texts) return std::nullopt;
        const QStringList found = content::ownTextsProblems(*texts, keys, english, where(path));
        problems += found;
        if (!found.isEmpty()) return std::nullopt;
        catalog_.ownTexts.insert(code, texts->texts);
        return texts;
    };
    const QString englishCode = QStringLiteral("en");
    const auto english = readTable(englishCode, nullptr);
    for (const Language& language : kLanguages)
        if (QLatin1String(language.code) != englishCode)
            readTable(QLatin1String(language.code), english ? &*english : nullptr);
}

void ContentLoader::startBackdropChecks(PictureCheck depth) {
    for (const QString& screen : screens::kAll) {
        QList<QUrl> found;
        for (const QString& path : files_.list(QStringLiteral("backdrops/") + screen)) {
            pictures_.push_back({screen, path, false, QString()});
            found.push_back(files_.url(path));
        }
        catalog_.backdrops.insert(screen, found);
    }
    // The pictures are checked beside the building of the first screen, by a few threads; a
    // decode goes into one image per thread, as fresh memory for every picture and many
    // threads asking for it at once would slow the first screen down more than the work.
    const int workers = threads_ ? std::clamp(QThread::idealThreadCount() - 1, 1, 4) : 1;
    for (int worker = 0; worker < workers; ++worker) {
        pictureChecks_.push_back(
            engine::startInBackground(threads_, [this, worker, workers, depth] {
                QImage image;
                for (std::size_t i = worker; i < pictures_.size(); i += workers)
                    checkPicture(files_, pictures_[i], depth, image);
            }));
    }
}

void ContentLoader::finishBackdropChecks(QStringList& problems) {
    for (auto& check : pictureChecks_)
        check.get();
    pictureChecks_.clear();
    const std::vector<Picture> checked = std::exchange(pictures_, {});
    for (const QString& screen : screens::kAll) {
        QList<QUrl> sound;
        for (const Picture& picture : checked) {
            if (picture.screen != screen) continue;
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
}
