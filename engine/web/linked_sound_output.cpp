#include "sound_output.h"

namespace engine {

// A browser build has no shared libraries: the output is linked in.
QObject* openSoundOutput(QIODevice* source, int sampleRate, const QStringList&) {
    return engine_open_sound_output(source, sampleRate);
}

} // namespace engine
