#include "game_content.h"

#include "engine/clip_cache.h"
#include "engine/content_files.h"
#include "readers/picture_check.h"
#include "services/language_codes.h"
#include "services/own_text_keys.h"

#include <QBuffer>
#include <QImageReader>
#include <QJSEngine>
#include <QThread>
#include <QThreadPool>
#include <algorithm>
#include <future>
#include <memory>
#include <utility>
#include <vector>

namespace {

using engine::ContentFiles;

const QStringList kScreens{QStringLiteral("LanguageMenu"), QStringLiteral("GameMenu"),
                           QStringLiteral("Game")};
const QStringList kSounds{QStringLiteral("sounds/click.wav"), QStringLiteral("sounds/collect.wav"),
                          QStringLiteral("sounds/lose.wav")};

QString where(const QString& path) { return ContentFiles::describe(ContentFiles::url(path)); }

struct Picture {
    QString screen;
    QString path;
    bool sound = false;
    QString error;
};

// The backdrops being checked, between beginLoad() and finishLoad().
struct PictureChecks {
    std::vector<Picture> found;
    std::unique_ptr<QThreadPool> workers;
};

// A picture that is not a PNG file is decoded whatever the depth: there is no cheaper look.
void checkPicture(Picture& picture, GameContent::PictureCheck depth, QImage& image) {
    QByteArray bytes;
    if (!ContentFiles::read(ContentFiles::url(picture.path), &bytes, &picture.error)) return;
    if (content::looksLikePng(bytes)) {
        picture.error = content::pngStructureProblem(bytes);
        if (!picture.error.isEmpty()) return;
        if (depth == GameContent::PictureCheck::Structure) {
            picture.sound = true;
            return;
        }
    }
    QBuffer buffer(&bytes);
    QImageReader reader(&buffer);
    picture.sound = reader.read(&image);
    if (!picture.sound) picture.error = reader.errorString();
}

PictureChecks& pictureChecks() {
    static PictureChecks checks;
    return checks;
}

// The bytes of a content file, or nothing (with a problem noted) when it cannot be read.
std::optional<QByteArray> readFile(const QString& path, QStringList& problems) {
    QByteArray bytes;
    QString error;
    if (!ContentFiles::read(ContentFiles::url(path), &bytes, &error)) {
        problems << QStringLiteral("%1: %2").arg(where(path), error);
        return std::nullopt;
    }
    return bytes;
}

// The 40 question banks are parsed on a thread of their own while the first screen is built:
// together they are most of the text the game reads at start.
struct Banks {
    QHash<QString, QStringList> banks;
    QHash<QString, QVariantMap> ownTexts;
    QStringList problems;
};

// The game's own texts (those beyond the fixed tables of the screens): every table has the
// game's keys, and the translations keep the placeholders of the English texts.
std::optional<content::OwnTexts> readOwnTable(const QString& code, const QStringList& keys,
                                              const content::OwnTexts* english, Banks& read) {
    const QString path = QStringLiteral("texts/%1.tsv").arg(code);
    const auto bytes = readFile(path, read.problems);
    if (!bytes) return std::nullopt;
    auto texts = content::parseOwnTexts(*bytes, where(path), read.problems);
    if (!texts) return std::nullopt;
    const QStringList problems = content::ownTextsProblems(*texts, keys, english, where(path));
    read.problems += problems;
    if (!problems.isEmpty()) return std::nullopt;
    read.ownTexts.insert(code, texts->texts);
    return texts;
}

void readOwnTexts(Banks& read) {
    QStringList keys;
    for (const char* key : kOwnTextKeys)
        keys << QLatin1String(key);
    const QString englishCode = QStringLiteral("en");
    const auto english = readOwnTable(englishCode, keys, nullptr, read);
    for (const char* code : kLanguageCodes)
        if (QLatin1String(code) != englishCode)
            readOwnTable(QLatin1String(code), keys, english ? &*english : nullptr, read);
}

Banks readBanks() {
    Banks read;
    for (const char* code : kLanguageCodes) {
        const QString path = QStringLiteral("questions/%1.txt").arg(QLatin1String(code));
        const auto bytes = readFile(path, read.problems);
        if (!bytes) continue;
        if (auto bank = content::parseBank(*bytes, where(path), read.problems))
            read.banks.insert(QLatin1String(code), *bank);
    }
    readOwnTexts(read);
    return read;
}

// The banks being read, and the problems found in them that are still to be given.
struct BankReading {
    std::future<Banks> result;
    QStringList problems;
};

BankReading& bankReading() {
    static BankReading reading;
    return reading;
}

} // namespace

GameContent::Loaded& GameContent::loaded() {
    static Loaded content;
    return content;
}

GameContent& GameContent::instance() {
    static GameContent* content = new GameContent;
    return *content;
}

GameContent* GameContent::create(QQmlEngine*, QJSEngine*) {
    GameContent* content = &instance();
    QJSEngine::setObjectOwnership(content, QJSEngine::CppOwnership);
    return content;
}

QStringList GameContent::load(PictureCheck pictures) {
    QStringList problems = beginLoad(pictures);
    return problems + finishLoad();
}

QStringList GameContent::beginLoad(PictureCheck pictures) {
    QStringList problems;
    startBankReading();
    loadAnswers(problems);
    loadElements(problems);
    startBackdropChecks(pictures);
    checkSounds(problems);
    loadAdverts(problems);
    return problems;
}

QStringList GameContent::finishLoad() {
    QStringList problems;
    finishBankReading();
    problems += std::exchange(bankReading().problems, {});
    finishBackdropChecks(problems);
    return problems;
}

void GameContent::startBankReading() {
    // A reading begun before and never finished is done with first.
    finishBankReading();
    bankReading().problems.clear();
    bankReading().result = std::async(std::launch::async, readBanks);
}

void GameContent::finishBankReading() {
    BankReading& reading = bankReading();
    if (!reading.result.valid()) return;
    Banks read = reading.result.get();
    loaded().banks = std::move(read.banks);
    loaded().ownTexts = std::move(read.ownTexts);
    reading.problems += read.problems;
}

void GameContent::loadAnswers(QStringList& problems) {
    loaded().answers.clear();
    const QString path = QStringLiteral("questions/answers.txt");
    const auto bytes = readFile(path, problems);
    if (!bytes) return;
    if (auto answers = content::parseAnswers(*bytes, where(path), problems))
        loaded().answers = *answers;
}

void GameContent::loadElements(QStringList& problems) {
    loaded().elements.clear();
    const QString path = QStringLiteral("elements.tsv");
    const auto bytes = readFile(path, problems);
    if (!bytes) return;
    if (auto elements = content::parseElements(*bytes, where(path), problems))
        loaded().elements = *elements;
}

void GameContent::startBackdropChecks(PictureCheck depth) {
    // A load begun before and never finished is done with first.
    QStringList dropped;
    finishBackdropChecks(dropped);
    loaded().backdrops.clear();
    PictureChecks& checks = pictureChecks();
    for (const QString& screen : kScreens) {
        QList<QUrl> pictures;
        for (const QString& path : ContentFiles::list(QStringLiteral("backdrops/") + screen)) {
            checks.found.push_back({screen, path, false, QString()});
            pictures.push_back(ContentFiles::url(path));
        }
        loaded().backdrops.insert(screen, pictures);
    }
    // The pictures are checked beside the building of the first screen, by a few threads; a
    // decode goes into one image per thread, as fresh memory for every picture and many
    // threads asking for it at once would slow the first screen down more than the work.
    const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 4);
    checks.workers = std::make_unique<QThreadPool>();
    checks.workers->setMaxThreadCount(workers);
    for (int worker = 0; worker < workers; ++worker) {
        checks.workers->start([&checks, worker, workers, depth] {
            QImage image;
            for (std::size_t i = worker; i < checks.found.size(); i += workers)
                checkPicture(checks.found[i], depth, image);
        });
    }
}

void GameContent::finishBackdropChecks(QStringList& problems) {
    PictureChecks& checks = pictureChecks();
    if (!checks.workers) return;
    checks.workers->waitForDone();
    checks.workers.reset();
    const std::vector<Picture> found = std::exchange(checks.found, {});
    for (const QString& screen : kScreens) {
        QList<QUrl> pictures;
        for (const Picture& picture : found) {
            if (picture.screen != screen) continue;
            if (!picture.sound) {
                problems << QStringLiteral("%1: is not a picture (%2)")
                                .arg(where(picture.path), picture.error);
                continue;
            }
            pictures.push_back(ContentFiles::url(picture.path));
        }
        if (pictures.size() < kBackdropsPerScreen) {
            problems << QStringLiteral("%1: has %2 backdrops; each screen needs %3")
                            .arg(where(QStringLiteral("backdrops/") + screen))
                            .arg(pictures.size())
                            .arg(kBackdropsPerScreen);
        }
        loaded().backdrops.insert(screen, pictures);
    }
}

void GameContent::checkSounds(QStringList& problems) {
    for (const QString& path : kSounds) {
        QString error;
        if (!engine::ClipCache::clip(ContentFiles::url(path), &error))
            problems << QStringLiteral("%1: %2").arg(where(path), error);
    }
}

QStringList GameContent::bank(const QString& languageCode) const {
    // A screen may ask before the start has waited for the reading.
    finishBankReading();
    return loaded().banks.value(languageCode);
}

QVariantMap GameContent::ownTexts(const QString& languageCode) const {
    finishBankReading();
    return loaded().ownTexts.value(languageCode);
}

QList<QUrl> GameContent::backdrops(const QString& screen) const {
    return loaded().backdrops.value(screen);
}

QUrl GameContent::url(const QString& relativePath) const { return ContentFiles::url(relativePath); }

void GameContent::loadAdverts(QStringList& problems) {
    const QString path = QStringLiteral("adverts.json");
    const auto bytes = readFile(path, problems);
    if (!bytes) return;
    if (auto adverts = content::parseAdverts(*bytes, where(path), problems))
        loaded().adverts = *adverts;
}
