#pragma once

#include "content_catalog.h"

#include <QSet>
#include <QStringList>
#include <memory>
#include <vector>

namespace engine {
class ContentFiles;
}
namespace content {
struct OwnTexts;
}

// Reads and checks the game's content files into one catalog, in parts so that the first
// screen needs only its own: begin() reads what every screen needs, checkBackdrops() checks
// the backdrops of the screens named, readOwnTexts() the game's own texts in the languages
// named, and finish() reads the 40 question banks and the other own texts and checks the
// backdrops still unchecked. The checks and the banks run on threads of their own, or without
// threads on the caller's. Every problem is one line naming the file (and line).
class ContentLoader {
public:
    // How far each backdrop is checked. A player's start walks each file's structure (a cut
    // or damaged picture is caught, at a small part of the cost of decoding it); a check of
    // the content decodes every picture whole as well.
    enum class PictureCheck { Structure, Decode };

    ContentLoader(const engine::ContentFiles& files, bool threads);
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    // Reads the answers, the element table, the sounds, the adverts and the game's own texts in
    // English, and lists the backdrops (every one found, until a check drops those that fail).
    QStringList begin(PictureCheck pictures = PictureCheck::Structure);
    // Checks the backdrops of these screens that are not checked yet; gives their problems.
    QStringList checkBackdrops(const QStringList& screens);
    // Reads the own texts of these languages (codes) not read yet, English first; gives their
    // problems.
    QStringList readOwnTexts(const QStringList& codes);
    // Reads the banks and the own texts and checks every backdrop still unchecked; gives
    // their problems.
    QStringList finish();
    bool finished() const { return finished_; }

    const ContentCatalog& catalog() const { return catalog_; }

    struct Picture {
        QString path;
        bool sound = false;
        QString error;
    };

private:
    std::optional<QByteArray> readFile(const QString& path, QStringList& problems) const;
    QString where(const QString& path) const;
    // Reads one file with its reader into `into`.
    template <typename Value, typename Reader>
    void readInto(const QString& path, Reader reader, Value& into, QStringList& problems);
    void readSounds(QStringList& problems);
    void listBackdrops();

    struct Banks {
        QHash<QString, QStringList> banks;
        QStringList problems;
    };
    Banks readBanks() const;

    const engine::ContentFiles& files_;
    const bool threads_;
    ContentCatalog catalog_;
    PictureCheck depth_ = PictureCheck::Structure;
    // The backdrops not checked yet, by screen.
    QHash<QString, std::vector<Picture>> unchecked_;
    // The languages whose own texts were read (or failed), and the English ones.
    QSet<QString> ownTextsRead_;
    std::shared_ptr<const content::OwnTexts> englishTexts_;
    bool finished_ = false;
};
