#pragma once

#include <QStringList>

class QIODevice;
class QObject;

namespace engine {

// The sound output under the mixer: Qt Multimedia's audio sink, pulling 16-bit mono samples
// from a source. On a desktop it lives in a library of its own that is loaded only when the
// output opens (once the first frame is out), so that Qt Multimedia and the sound server's
// libraries are not loaded and relocated before the first screen; a browser build, which
// has no shared libraries, links it in.
//
// Opens the default output at sampleRate; the output, a child of source, plays until it is
// deleted. Nothing when there is no output for that format, or when none of the libraries
// (full file names, the first that exists is loaded) can be loaded, which a warning names.
QObject* openSoundOutput(QIODevice* source, int sampleRate, const QStringList& libraries);

// The library's one entry point, by name and type.
inline constexpr auto kSoundOutputEntry = "engine_open_sound_output";
using SoundOutputEntry = QObject* (*)(QIODevice* source, int sampleRate);

} // namespace engine

// Defined by the output itself (sound_output.cpp).
extern "C" QObject* engine_open_sound_output(QIODevice* source, int sampleRate);
