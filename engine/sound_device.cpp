#include "sound_device.h"

#include "mixing_stream.h"
#include "sound_output.h"

#include <QTimerEvent>

namespace engine {

SoundDevice::SoundDevice(MixingStream& stream, const QStringList& libraries)
    : stream_(stream), libraries_(libraries) {}

SoundDevice::~SoundDevice() { close(); }

void SoundDevice::open() {
    if (output_) return;
    output_ = openSoundOutput(&stream_, PcmClip::kSampleRate, libraries_);
    if (!output_) {
        stream_.outputMissing();
        return;
    }
    stream_.outputOpened();
    awaitQuiet(sleepAfter_);
}

void SoundDevice::close() {
    sleep_.stop();
    delete output_;
    output_ = nullptr;
}

void SoundDevice::setSleepAfter(std::chrono::milliseconds after) {
    sleepAfter_ = after;
    if (output_) awaitQuiet(after);
}

void SoundDevice::awaitQuiet(std::chrono::milliseconds wait) {
    if (wait.count() > 0)
        sleep_.start(static_cast<int>(wait.count()), this);
    else
        sleep_.stop();
}

void SoundDevice::timerEvent(QTimerEvent* event) {
    if (event->timerId() != sleep_.timerId()) return QObject::timerEvent(event);
    sleep_.stop();
    if (!output_ || sleepAfter_.count() <= 0) return;
    const std::chrono::milliseconds wait = stream_.sleepIfQuietFor(sleepAfter_);
    if (wait.count() > 0)
        awaitQuiet(wait);
    else
        close();
}

} // namespace engine
