#include "sound_output.h"

#include <QAudioDevice>
#include <QAudioSink>
#include <QMediaDevices>
#include <QtGlobal>

namespace {

// The sink, stopped when it goes.
class SoundOutput final : public QObject {
public:
    SoundOutput(QIODevice* source, const QAudioDevice& device, const QAudioFormat& format)
        : QObject(source), sink_(device, format) {
        // 100 ms asked, which PulseAudio grants as about 70 ms. Qt 6.4 feeds its stream in
        // whole 20 ms periods; asked for 40 ms it grants 30 ms, which never fills to the
        // start level, and the game stays silent. Shorter than 100 ms, a busy frame runs it
        // dry. A tap is heard about 60 ms later.
        sink_.setBufferSize(format.sampleRate() * 2 / 10);
        sink_.start(source);
    }
    ~SoundOutput() override { sink_.stop(); }

private:
    QAudioSink sink_;
};

} // namespace

extern "C" Q_DECL_EXPORT QObject* engine_open_sound_output(QIODevice* source, int sampleRate) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return nullptr;
    return new SoundOutput(source, device, format);
}
