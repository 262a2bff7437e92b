#pragma once

#include "content_catalog.h"

#include <QStringList>
#include <future>
#include <vector>

namespace engine {
class ContentFiles;
}

// Reads and checks the game's content files into one catalog, in two halves so that the start
// goes on meanwhile: begin() reads what every screen needs at once and starts the rest (the
// 40 question banks, the backdrop checks) on threads of their own; finish() waits for them.
// Without threads that work runs inside finish(). Every problem is one line naming the file
// (and line).
class ContentLoader {
public:
    // How far each backdrop is checked. A player's start walks each file's structure (a cut
    // or damaged picture is caught, at a small part of the cost of decoding it); a check of
    // the content decodes every picture whole as well.
    enum class PictureCheck { Structure, Decode };

    ContentLoader(const engine::ContentFiles& files, bool threads);
    // Waits for work still running on other threads.
    ~ContentLoader();
    ContentLoader(const ContentLoader&) = delete;
    ContentLoader& operator=(const ContentLoader&) = delete;

    // Reads the answers, the element table, the sounds, the adverts and the game's own texts,
    // and lists the backdrops (every one found, until finish() drops those that fail).
    QStringList begin(PictureCheck pictures = PictureCheck::Structure);
    // Waits for the banks and the backdrop checks; gives their problems.
    QStringList finish();
    bool finished() const { return finished_; }

    const ContentCatalog& catalog() const { return catalog_; }

    struct Picture {
        QString screen;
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
    void readOwnTexts(QStringList& problems);
    void startBackdropChecks(PictureCheck depth);
    void finishBackdropChecks(QStringList& problems);

    struct Banks {
        QHash<QString, QStringList> banks;
        QStringList problems;
    };
    Banks readBanks() const;

    const engine::ContentFiles& files_;
    const bool threads_;
    ContentCatalog catalog_;
    // In this order: the checks, which work on the pictures, go before them.
    std::future<Banks> banks_;
    std::vector<Picture> pictures_;
    std::vector<std::future<void>> pictureChecks_;
    bool finished_ = false;
};
