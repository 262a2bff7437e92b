#include "sound_output.h"

#include <QFileInfo>
#include <QLibrary>

namespace engine {

QObject* openSoundOutput(QIODevice* source, int sampleRate, const QStringList& libraries) {
    QStringList tried;
    for (const QString& file : libraries) {
        if (!QFileInfo::exists(file)) {
            tried << file + QStringLiteral(": missing");
            continue;
        }
        // Never unloaded: the output's objects and Qt Multimedia's own stay to the end.
        QLibrary library(file);
        const auto open = reinterpret_cast<SoundOutputEntry>(library.resolve(kSoundOutputEntry));
        if (open) return open(source, sampleRate);
        tried << library.errorString();
    }
    qWarning("no sound: the sound output's library did not load (%s)",
             qPrintable(tried.join(QStringLiteral("; "))));
    return nullptr;
}

} // namespace engine
