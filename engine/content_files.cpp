#include "content_files.h"

#include <QDir>
#include <QFile>

namespace engine {

namespace {

// A settings or a question file is small; refuse anything huge instead of reading it.
constexpr qint64 kMaxContentBytes = 16 << 20;

QString localPath(const QUrl& url) {
    if (url.scheme() == QLatin1String("qrc")) return QLatin1Char(':') + url.path();
    return url.toLocalFile();
}

} // namespace

ContentFiles::ContentFiles(const QString& compiledRoot, const QString& folder)
    : compiledRoot_(compiledRoot),
      folder_(folder.isEmpty() ? QString() : QDir(folder).absolutePath()) {}

QUrl ContentFiles::url(const QString& relativePath) const {
    const QString path = root() + QLatin1Char('/') + relativePath;
    if (path.startsWith(QLatin1Char(':'))) return QUrl(QStringLiteral("qrc") + path);
    return QUrl::fromLocalFile(path);
}

QStringList ContentFiles::list(const QString& relativeFolder) const {
    const QDir dir(root() + QLatin1Char('/') + relativeFolder);
    QStringList result;
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
        result.push_back(relativeFolder + QLatin1Char('/') + name);
    return result;
}

bool ContentFiles::read(const QUrl& url, QByteArray* bytes, QString* error) {
    QFile file(localPath(url));
    if (!file.open(QIODevice::ReadOnly)) {
        if (error) *error = QStringLiteral("cannot be read: ") + file.errorString();
        return false;
    }
    if (file.size() > kMaxContentBytes) {
        if (error) *error = QStringLiteral("is too large to be game content");
        return false;
    }
    *bytes = file.readAll();
    return true;
}

QString ContentFiles::describe(const QUrl& url) const {
    const QString path = localPath(url);
    // ":/MyGame/content/questions/fi.txt" is named "content/questions/fi.txt".
    const QString compiledParent = compiledRoot_.left(compiledRoot_.lastIndexOf(QLatin1Char('/')));
    if (path.startsWith(compiledRoot_ + QLatin1Char('/')))
        return path.mid(compiledParent.size() + 1);
    return path;
}

} // namespace engine
