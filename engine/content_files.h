#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace engine {

// Where a game's content files live: compiled into the program, or a folder on disk that a
// maintainer names (to try new content without a rebuild).
class ContentFiles {
public:
    // compiledRoot: the content compiled into the program, such as ":/MyGame/content".
    // folder: a folder on disk read instead, when not empty.
    explicit ContentFiles(const QString& compiledRoot, const QString& folder = QString());

    // The maintainer's folder, or empty for the content compiled in.
    QString folder() const { return folder_; }

    // The address of a content file, such as "questions/fi.txt".
    QUrl url(const QString& relativePath) const;
    // The content files in a folder of the content, sorted by name.
    QStringList list(const QString& relativeFolder) const;
    // How messages name a file: "content/questions/fi.txt", or its path on disk.
    QString describe(const QUrl& url) const;
    // Reads the file at an address this gives; refuses a file too large to be content.
    static bool read(const QUrl& url, QByteArray* bytes, QString* error);

private:
    QString root() const { return folder_.isEmpty() ? compiledRoot_ : folder_; }

    QString compiledRoot_;
    QString folder_;
};

} // namespace engine
