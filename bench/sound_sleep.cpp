#include "sound_sleep.h"

#include "../tests/sound/pulse_server.h"
#include "../tests/sound/recording_analysis.h"
#include "engine/audio_mixer.h"
#include "engine/running_platform.h"
#include "game/manager.h"
#include "game_driver.h"
#include "measure.h"
#include "shared.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <cstdio>
#include <cstring>

namespace bench {

namespace {

constexpr int kAwakeTaps = 3;
constexpr int kSleeps = 5;
constexpr int kBetweenTapsMs = 1200;

// The sink's monitor as it plays. The null sink renders each piece when its time comes and
// the monitor hands it on at once, so the earliest arrival of any sample, less its place in
// the recording, is when the recording's first sample played.
class MonitorRecording {
public:
    bool start() {
        parec_.start(QStringLiteral("parec"),
                     {QStringLiteral("--device=") + PulseServer::monitor(),
                      QStringLiteral("--format=s16le"),
                      QStringLiteral("--rate=%1").arg(audible::kRate),
                      QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=5")});
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput, [this] { take(); });
        if (!parec_.waitForStarted(5000)) return false;
        // Samples flow once the monitor is connected.
        const QDeadlineTimer deadline(10000);
        while (bytes_.isEmpty() && !deadline.hasExpired())
            spin(20);
        return !bytes_.isEmpty();
    }
    void stop() {
        take();
        parec_.terminate();
        parec_.waitForFinished(3000);
    }
    std::vector<std::int16_t> samples() const {
        std::vector<std::int16_t> out(std::size_t(bytes_.size() / 2));
        std::memcpy(out.data(), bytes_.constData(), out.size() * 2);
        return out;
    }
    double secondsAt(qint64 ns) const { return double(ns - startNs_) / 1e9; }

private:
    void take() {
        const qint64 now = steadyNs();
        const qint64 before = bytes_.size() / 2;
        bytes_ += parec_.readAllStandardOutput();
        if (bytes_.size() / 2 == before) return;
        const qint64 start = now - qint64(double(before) * 1e9 / audible::kRate);
        if (startNs_ == 0 || start < startNs_) startNs_ = start;
    }
    QProcess parec_;
    QByteArray bytes_;
    qint64 startNs_ = 0;
};

QString joined(const QList<double>& values) {
    QStringList out;
    for (const double v : values)
        out << QString::number(v, 'f', 1);
    return out.isEmpty() ? QStringLiteral("-") : out.join(QLatin1Char(','));
}

} // namespace

int childSoundSleep(const QString& settingsFolder) {
    GameDriver game(settingsFolder, true);
    if (!game.start(QStringLiteral("Game"), kWindowSize)) return 1;
    engine::AudioMixer* mixer = game.runtime().mixer();
    const QDeadlineTimer opening(5000);
    while (mixer && !mixer->hasOutput() && !opening.hasExpired())
        spin(20);
    if (!mixer || !mixer->hasOutput()) {
        progress(QStringLiteral("the game opened no sound output"));
        return 1;
    }
    MonitorRecording recording;
    if (!recording.start()) {
        progress(QStringLiteral("the sound server's monitor records nothing"));
        return 1;
    }
    QList<qint64> awakeTaps;
    QList<qint64> wokenTaps;
    int asleep = 0;
    const auto tapAnswer = [&] {
        Manager* m = game.manager();
        return m ? game.tap(QStringLiteral("cell%1").arg(m->currentAnswer())) : -1;
    };
    spin(kBetweenTapsMs);
    for (int i = 0; i < kAwakeTaps; ++i) {
        awakeTaps << tapAnswer();
        spin(kBetweenTapsMs);
    }
    for (int i = 0; i < kSleeps; ++i) {
        spin(engine::buildSoundSleepMs() + 1500);
        if (mixer->asleep()) ++asleep;
        wokenTaps << tapAnswer();
        spin(kBetweenTapsMs);
    }
    recording.stop();
    if (awakeTaps.contains(-1) || wokenTaps.contains(-1)) return 1;

    const std::vector<std::int16_t> samples = recording.samples();
    const double threshold = audible::threshold(audible::silenceFloor(audible::envelope(samples)));
    const std::vector<audible::Burst> bursts = audible::findBursts(samples, threshold);
    // A tap's sound: the first burst after its release, within half a second.
    const auto delays = [&](const QList<qint64>& taps) {
        QList<double> out;
        for (const qint64 tap : taps) {
            const double at = recording.secondsAt(tap);
            for (const audible::Burst& burst : bursts) {
                if (burst.start < at - 0.1) continue;
                if (burst.start < at + 0.5) out << (burst.start - at) * 1000;
                break;
            }
        }
        return out;
    };
    std::printf("awake-ms %s woken-ms %s asleep %d of %d\n", qPrintable(joined(delays(awakeTaps))),
                qPrintable(joined(delays(wokenTaps))), asleep, kSleeps);
    return 0;
}

std::optional<SoundSleep> measureSoundSleep(const Job& child,
                                            const QProcessEnvironment& environment) {
    const QString output = runAll({child}, 1, environment).value(0);
    const QStringList words = output.simplified().split(QLatin1Char(' '));
    const qsizetype awake = words.indexOf(QStringLiteral("awake-ms"));
    const qsizetype woken = words.indexOf(QStringLiteral("woken-ms"));
    const qsizetype asleep = words.indexOf(QStringLiteral("asleep"));
    if (awake < 0 || woken < 0 || asleep < 0 || asleep + 3 >= words.size() + 1)
        return failed(QStringLiteral("the sound's sleep reported nothing"));
    SoundSleep figures;
    for (const QString& v : words.value(awake + 1).split(QLatin1Char(',')))
        if (v != QLatin1String("-")) figures.awake.add(v.toDouble());
    for (const QString& v : words.value(woken + 1).split(QLatin1Char(',')))
        if (v != QLatin1String("-")) figures.woken.add(v.toDouble());
    figures.asleep = words.value(asleep + 1).toInt();
    figures.sleeps = words.value(asleep + 3).toInt();
    return figures;
}

} // namespace bench
