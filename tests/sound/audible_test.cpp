// Plays a whole quiz of 100 into a PulseAudio server of the test's own and records what
// comes out of its speaker. Every tap must be heard: once, at its time, for the whole of
// its clip, to the last question. (Qt's own sound effect falls silent after a few replays
// and clips the ends of sounds; the game's mixer exists so that this never happens.)

#include "../support/quiz_taps.h"
#include "../support/screen_harness.h"
#include "engine/audio_mixer.h"
#include "engine/clip_cache.h"
#include "engine/content_files.h"
#include "engine/mixing_stream.h"
#include "engine/sound_clip.h"
#include "game/manager.h"
#include "pulse_server.h"
#include "recording_analysis.h"
#include "services/settings_keys.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QtEndian>
#include <cmath>
#include <cstring>

using audible::ClipShape;
using audible::Tap;

namespace {

constexpr int kQuizLength = 100;

std::vector<std::int16_t> readRaw(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray bytes = file.readAll();
    std::vector<std::int16_t> samples(static_cast<std::size_t>(bytes.size() / 2));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
}

bool saveWave(const QString& path, const std::vector<std::int16_t>& samples) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    const auto bytes = static_cast<quint32>(samples.size() * 2);
    QByteArray header;
    auto u32 = [&](quint32 v) {
        v = qToLittleEndian(v);
        header.append(reinterpret_cast<const char*>(&v), 4);
    };
    auto u16 = [&](quint16 v) {
        v = qToLittleEndian(v);
        header.append(reinterpret_cast<const char*>(&v), 2);
    };
    header.append("RIFF");
    u32(36 + bytes);
    header.append("WAVEfmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(audible::kRate);
    u32(audible::kRate * 2);
    u16(2);
    u16(16);
    header.append("data");
    u32(bytes);
    return file.write(header) == header.size() &&
           file.write(reinterpret_cast<const char*>(samples.data()), bytes) == bytes;
}

// The game's own clip, decoded from the content compiled in.
std::shared_ptr<const engine::PcmClip> contentClip(const char* name) {
    QByteArray bytes;
    const QUrl url(
        QStringLiteral("qrc:/ElementQuiz/content/sounds/%1.wav").arg(QLatin1String(name)));
    if (!engine::ContentFiles::read(url, &bytes, nullptr)) return nullptr;
    auto clip = engine::decodeWave(bytes, nullptr);
    return clip ? std::make_shared<const engine::PcmClip>(std::move(*clip)) : nullptr;
}

// A clip whose every sample tells where in it the mix stands.
std::shared_ptr<const engine::PcmClip> countingClip() {
    auto clip = std::make_shared<engine::PcmClip>();
    for (int i = 0; i < 1000; ++i)
        clip->samples.push_back(static_cast<std::int16_t>(i + 1));
    return clip;
}

// The gap before tap i, in ms: a player's pace, never quicker than the longest clip, so
// that each tap stands alone in the recording.
int paceMs(int i) { return 300 + (i * 37) % 101; }

// delay: how long after a tap its sound is heard.
QString describe(const audible::Verdict& v, const std::vector<ClipShape>& clips, double delay) {
    QString text = QStringLiteral("heard %1 taps; a tap is heard about %2 ms later, each onset "
                                  "within %3 ms of that; bursts %4 to %5 ms longer than their clip")
                       .arg(v.heard)
                       .arg(std::lround(delay * 1000))
                       .arg(std::lround(v.latestOnset * 1000))
                       .arg(v.shortest * 1000, 0, 'f', 1)
                       .arg(v.longest * 1000, 0, 'f', 1);
    for (const ClipShape& c : clips)
        text += QStringLiteral("; %1 %2 ms").arg(c.name).arg(std::lround(c.seconds * 1000));
    if (!v.lengths.empty()) {
        const auto [low, high] = std::minmax_element(v.lengths.begin(), v.lengths.end());
        text += QStringLiteral("; bursts %1-%2 ms long")
                    .arg(std::lround(*low * 1000))
                    .arg(std::lround(*high * 1000));
    }
    return text;
}

// Keeps the calling thread busy, as building a screen or a slow frame does: no events, no
// timers run on it meanwhile.
void holdThread(int ms) {
    QElapsedTimer held;
    held.start();
    while (held.elapsed() < ms) {
    }
}

QString faultList(const QStringList& faults) {
    QStringList shown = faults.mid(0, 12);
    if (faults.size() > shown.size())
        shown << QStringLiteral("... and %1 more").arg(faults.size() - shown.size());
    return shown.join(QLatin1Char('\n'));
}

} // namespace

class AudibleTest : public QObject {
    Q_OBJECT
private slots:
    void analysisFindsFaults_data();
    void analysisFindsFaults();
    void removedVoicePlaysToItsEnd();
    void removedVoiceThatWokeTheOutput_data();
    void removedVoiceThatWokeTheOutput();
    void everyTapOfAQuizIsHeard();
    void clicksAcrossAScreenChange_data();
    void clicksAcrossAScreenChange();
    void soundAfterTheOutputSlept_data();
    void soundAfterTheOutputSlept();

private:
    // One server for the whole run: Qt's sound stays with the first server it reached.
    bool startPulse(QString* error) {
        if (pulse_) return true;
        auto pulse = std::make_unique<PulseServer>();
        if (!pulse->start(error)) return false;
        pulse->useInThisProcess();
        pulse_ = std::move(pulse);
        return true;
    }
    // The game in English with sound, on the screen given, playing into the test's server.
    std::unique_ptr<ScreenHarness> startGame(const QString& screen, int questions, QString* error) {
        if (!startPulse(error)) {
            *error = QStringLiteral("cannot start the test's own PulseAudio server: ") + *error;
            return nullptr;
        }
        auto game = std::make_unique<ScreenHarness>(QString(), true);
        engine::AudioMixer* mixer = game->runtime().mixer();
        game->runtime().store().setText(settings::kLanguage, QStringLiteral("en"));
        if (questions) game->runtime().store().setInt(settings::kQuestionCount, questions);
        if (!mixer || !game->start(screen)) {
            *error = QStringLiteral("the game did not start with sound");
            return nullptr;
        }
        // The output opens once the first frame is shown.
        if (!QTest::qWaitFor([mixer] { return mixer->hasOutput(); }, 5000)) {
            *error = QStringLiteral("the mixer opened no output on the test's sound server");
            return nullptr;
        }
        if (!game->waitForScreen(screen)) {
            *error = screen + QStringLiteral(" did not come up");
            return nullptr;
        }
        // A fresh output takes its time to start on a busy machine, and what is mixed
        // before its stream plays is not all heard. The first tap waits until the output
        // has pulled half a second of samples, its 100 ms buffer and the rest as it played:
        // then it plays as a player hears it.
        const std::uint64_t flowing = engine::PcmClip::kSampleRate / 2;
        if (!QTest::qWaitFor([mixer, flowing] { return mixer->samplesPulled() > flowing; },
                             20000)) {
            *error = QStringLiteral("the sound output opened but did not start playing: "
                                    "%1 samples pulled in 20 s")
                         .arg(mixer->samplesPulled());
            return nullptr;
        }
        return game;
    }
    std::unique_ptr<PulseServer> pulse_;
};

// The analysis itself, on recordings made up from the game's clips: it passes a clean one
// and names each fault that a broken output would show.
void AudibleTest::analysisFindsFaults_data() {
    QTest::addColumn<double>("keep");     // the part of each clip that sounds
    QTest::addColumn<int>("silentAfter"); // taps after this one are lost; 0: none
    QTest::addColumn<int>("gapAt");       // this tap's clip breaks off for 20 ms; 0: none
    QTest::addColumn<double>("block");    // sounds start only on blocks this long; 0: any time
    QTest::addColumn<QString>("fault");   // a piece of the expected fault; empty: none

    QTest::newRow("clean") << 1.0 << 0 << 0 << 0.0 << QString();
    QTest::newRow("ends cut") << 0.8 << 0 << 0 << 0.0 << QStringLiteral("cut short");
    QTest::newRow("silent after 7 plays") << 1.0 << 7 << 0 << 0.0 << QStringLiteral("tap 8-100");
    QTest::newRow("underrun inside a clip") << 1.0 << 0 << 50 << 0.0 << QStringLiteral("tap 50");
    // A mixer read through a 16 KiB buffer starts sounds only every 186 ms.
    QTest::newRow("mixed ahead in blocks")
        << 1.0 << 0 << 0 << 16384.0 / audible::kRate << QStringLiteral("not heard");
}

void AudibleTest::analysisFindsFaults() {
    QFETCH(double, keep);
    QFETCH(int, silentAfter);
    QFETCH(int, gapAt);
    QFETCH(double, block);
    QFETCH(QString, fault);

    const auto collect = contentClip("collect");
    const auto lose = contentClip("lose");
    QVERIFY(collect && lose);
    const std::vector<const engine::PcmClip*> pcm{collect.get(), lose.get()};

    std::vector<Tap> taps;
    std::vector<std::int16_t> recording(audible::kRate * 40, 0);
    double time = 0.5;
    for (int i = 0; i < kQuizLength; ++i) {
        time += paceMs(i) / 1000.0;
        const int clip = i % 3 == 0 ? 0 : 1;
        taps.push_back({time, clip});
        if (silentAfter && i >= silentAfter) continue;
        // The sound comes out a little later, give or take a pull of the output.
        double heardAt = time + 0.120 + ((i * 7) % 5 - 2) * 0.005;
        if (block > 0) heardAt = std::ceil(heardAt / block) * block;
        const auto& samples = pcm[clip]->samples;
        const std::size_t start = static_cast<std::size_t>(heardAt * audible::kRate);
        const std::size_t n = static_cast<std::size_t>(samples.size() * keep);
        for (std::size_t s = 0; s < n; ++s)
            recording[start + s] = samples[s];
        if (gapAt == i + 1)
            std::fill_n(recording.begin() + static_cast<std::ptrdiff_t>(start + n / 2),
                        audible::kRate / 50, 0);
    }

    const double threshold =
        audible::threshold(audible::silenceFloor(audible::envelope(recording)));
    const std::vector<ClipShape> clips{audible::measureClip("collect", collect->samples, threshold),
                                       audible::measureClip("lose", lose->samples, threshold)};
    const audible::Verdict verdict =
        audible::judge(audible::findBursts(recording, threshold), taps, clips);
    if (fault.isEmpty()) {
        QVERIFY2(verdict.faults.isEmpty(), qPrintable(faultList(verdict.faults)));
        QCOMPARE(verdict.heard, kQuizLength);
    } else {
        QVERIFY2(verdict.faults.join(QLatin1Char('\n')).contains(fault),
                 qPrintable(faultList(verdict.faults)));
    }
}

// The mixed stream on its own, pulled as the output pulls it: a voice whose source goes while
// it plays (its screen was discarded) is heard to its last sample, and only then is its place
// given to a new source.
void AudibleTest::removedVoicePlaysToItsEnd() {
    engine::MixingStream mixer;
    const auto clip = countingClip();
    std::vector<std::int16_t> heard;
    const auto pull = [&](std::size_t count) {
        std::vector<std::int16_t> block(count);
        mixer.mix(block.data(), count);
        heard.insert(heard.end(), block.begin(), block.end());
    };
    pull(100);
    const int voice = mixer.addVoice(clip);
    QVERIFY(!mixer.play(voice));
    pull(300);
    mixer.removeVoice(voice);
    // The next screen's sources come while it plays; none may take its place.
    const int next = mixer.addVoice(clip);
    QVERIFY(next != voice);
    pull(900);

    std::vector<std::int16_t> expected(100, 0);
    expected.insert(expected.end(), clip->samples.begin(), clip->samples.end());
    expected.resize(1300, 0);
    QVERIFY(heard == expected);
    // Played out, its place is free again; a source that goes while silent frees it at once.
    QCOMPARE(mixer.addVoice(clip), voice);
    mixer.removeVoice(next);
    QCOMPARE(mixer.addVoice(clip), next);
}

// A button's sound that wakes the sleeping output, and whose source goes with the screen
// before the fresh stream is first pulled, is still heard whole, however far the opening
// had got when the source went.
void AudibleTest::removedVoiceThatWokeTheOutput_data() {
    QTest::addColumn<bool>("openedFirst"); // the output had opened when the source went
    QTest::newRow("removed while the output opens") << false;
    QTest::newRow("removed once it opened, before its first pull") << true;
}

void AudibleTest::removedVoiceThatWokeTheOutput() {
    QFETCH(bool, openedFirst);
    using std::chrono::milliseconds;
    engine::MixingStream stream;
    stream.outputOpened();
    QCOMPARE(stream.sleepIfQuietFor(milliseconds(1)), milliseconds::zero());
    QCOMPARE(stream.output(), engine::MixingStream::Output::Asleep);
    const auto clip = countingClip();
    const int voice = stream.addVoice(clip);
    QVERIFY(stream.play(voice));
    if (openedFirst) stream.outputOpened();
    stream.removeVoice(voice);
    if (!openedFirst) stream.outputOpened();
    std::vector<std::int16_t> heard(clip->samples.size());
    stream.mix(heard.data(), heard.size());
    QVERIFY(heard == clip->samples);
}

void AudibleTest::everyTapOfAQuizIsHeard() {
    if (const QString missing = PulseServer::missingPackage(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs the Debian package %1").arg(missing)));
    QString error;
    const auto started = startGame(QStringLiteral("Game"), kQuizLength, &error);
    QVERIFY2(started, qPrintable(error));
    ScreenHarness& game = *started;
    PulseServer& pulse = *pulse_;

    Manager* manager = nullptr;
    for (engine::Controller* c : game.runtime().screens().controllers())
        if (auto* m = qobject_cast<Manager*>(c)) manager = m;
    QVERIFY(manager && manager->ac);
    auto* collect = qobject_cast<engine::SoundClip*>(manager->ac->collectSound);
    auto* lose = qobject_cast<engine::SoundClip*>(manager->ac->loseSound);
    QVERIFY(collect && lose);
    const auto collectPcm = game.runtime().clips().clip(collect->source());
    const auto losePcm = game.runtime().clips().clip(lose->source());
    QVERIFY(collectPcm && losePcm);

    const QString file = pulse.folder() + QStringLiteral("/quiz.raw");
    QVERIFY2(pulse.startRecording(file, &error), qPrintable(error));
    // Some quiet first, so the floor is measured and the first tap stands clear.
    QTest::qWait(400);

    // Every third answer right, the others anywhere else on the board.
    std::vector<Tap> taps;
    QElapsedTimer clock;
    clock.start();
    // Where the clock starts in the recording, give or take parec's own buffering.
    const double clockInRecording =
        static_cast<double>(QFileInfo(file).size()) / 2 / PulseServer::kRecordRate;
    qint64 due = 0;
    for (int i = 0; i < kQuizLength; ++i) {
        due += paceMs(i);
        QTest::qWait(static_cast<int>(std::max<qint64>(0, due - clock.elapsed())));
        int cell = 1 + (i * 37) % 118;
        if (i % 3 == 0 && manager->currentAnswer() > 0)
            cell = manager->currentAnswer();
        else if (cell == manager->currentAnswer())
            cell = quiz::wrongCell(cell);
        const int collectsBefore = collect->plays();
        const int losesBefore = lose->plays();
        const double at = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        QVERIFY2(game.tap(QStringLiteral("cell%1").arg(cell)), qPrintable(QString::number(cell)));
        const int collects = collect->plays() - collectsBefore;
        const int loses = lose->plays() - losesBefore;
        QVERIFY2(
            collects + loses == 1,
            qPrintable(QStringLiteral("tap %1 played %2 sounds").arg(i + 1).arg(collects + loses)));
        taps.push_back({at, collects ? 0 : 1});
    }
    QVERIFY(manager->finished());
    QCOMPARE(manager->correct() + manager->wrong(), kQuizLength);
    // Let the last clip play out before the recording stops.
    QTest::qWait(700);
    QVERIFY2(pulse.stopRecording(&error), qPrintable(error));

    const std::vector<std::int16_t> recording = readRaw(file);
    // Kept in the build folder, to be listened to when this fails.
    QVERIFY(saveWave(QDir::current().absoluteFilePath(QStringLiteral("recordings/quiz.wav")),
                     recording));
    QVERIFY2(recording.size() > static_cast<std::size_t>(audible::kRate) * 30,
             qPrintable(QStringLiteral("only %1 s recorded")
                            .arg(static_cast<double>(recording.size()) / audible::kRate)));
    const double floor = audible::silenceFloor(audible::envelope(recording));
    const double threshold = audible::threshold(floor);
    const std::vector<ClipShape> clips{
        audible::measureClip(QStringLiteral("collect"), collectPcm->samples, threshold),
        audible::measureClip(QStringLiteral("lose"), losePcm->samples, threshold)};
    const std::vector<audible::Burst> bursts = audible::findBursts(recording, threshold);
    const audible::Verdict verdict = audible::judge(bursts, taps, clips);

    qInfo("%d taps (%d right, %d wrong) over %.1f s; recorded %.1f s; silence floor %.1f, "
          "threshold %.1f (RMS of 16-bit samples); %zu onsets found",
          static_cast<int>(taps.size()), manager->correct(), manager->wrong(), taps.back().at,
          static_cast<double>(recording.size()) / audible::kRate, floor, threshold, bursts.size());
    qInfo("%s", qPrintable(describe(verdict, clips, verdict.offset - clockInRecording)));
    QVERIFY2(verdict.faults.isEmpty(), qPrintable(faultList(verdict.faults)));
    QCOMPARE(static_cast<int>(bursts.size()), kQuizLength);
    QCOMPARE(verdict.heard, kQuizLength);
}

// A menu button plays its click and then changes the screen: the click is heard whole, from
// an output that plays throughout and from one that the click itself wakes. The results
// panel's buttons are muted, and their click is not heard at all.
void AudibleTest::clicksAcrossAScreenChange_data() {
    QTest::addColumn<bool>("woken"); // the output slept before the click
    QTest::newRow("output playing") << false;
    QTest::newRow("output woken by the click") << true;
}

void AudibleTest::clicksAcrossAScreenChange() {
    QFETCH(bool, woken);
    if (const QString missing = PulseServer::missingPackage(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs the Debian package %1").arg(missing)));
    QString error;
    const auto started = startGame(QStringLiteral("GameMenu"), 0, &error);
    QVERIFY2(started, qPrintable(error));
    ScreenHarness& game = *started;
    PulseServer& pulse = *pulse_;
    // The output plays throughout, however slowly the machine gets to the taps; or it sleeps
    // after a short quiet, sooner than the game's few seconds to keep the test short.
    engine::AudioMixer* mixer = game.runtime().mixer();
    mixer->setSleepAfter(woken ? 300 : 0);
    const auto click = contentClip("click");
    QVERIFY(click);

    // What one tap of a button makes heard, recorded from a little before it to well after.
    const auto record = [&](const QString& name, const QString& button, const QString& next,
                            std::vector<audible::Burst>* bursts, std::vector<Tap>* taps) {
        const QString file = pulse.folder() + QLatin1Char('/') + name + QStringLiteral(".raw");
        QVERIFY2(pulse.startRecording(file, &error), qPrintable(error));
        QTest::qWait(400);
        if (woken)
            QVERIFY(QTest::qWaitFor([mixer] { return mixer->asleep(); }, 5000));
        else
            QVERIFY(mixer->hasOutput());
        QElapsedTimer clock;
        clock.start();
        QVERIFY2(game.tap(button), qPrintable(button));
        taps->push_back({0.0, 0});
        QVERIFY(game.waitForScreen(next));
        QTest::qWait(700);
        QVERIFY2(pulse.stopRecording(&error), qPrintable(error));
        const std::vector<std::int16_t> recording = readRaw(file);
        QVERIFY(saveWave(
            QDir::current().absoluteFilePath(QStringLiteral("recordings/%1.wav").arg(name)),
            recording));
        QVERIFY(recording.size() > static_cast<std::size_t>(audible::kRate));
        const double threshold =
            audible::threshold(audible::silenceFloor(audible::envelope(recording)));
        *bursts = audible::findBursts(recording, threshold);
        qInfo("%s: %zu sounds, threshold %.1f", qPrintable(name), bursts->size(), threshold);
    };

    std::vector<audible::Burst> bursts;
    std::vector<Tap> taps;
    record(QStringLiteral("menu-click"), QStringLiteral("quiz10"), QStringLiteral("Game"), &bursts,
           &taps);
    const double threshold = audible::threshold(0);
    const std::vector<ClipShape> clips{
        audible::measureClip(QStringLiteral("click"), click->samples, threshold)};
    const audible::Verdict verdict = audible::judge(bursts, taps, clips);
    QVERIFY2(verdict.faults.isEmpty(), qPrintable(faultList(verdict.faults)));
    QCOMPARE(verdict.heard, 1);
    if (woken) return;

    // A quiz to its results, then the muted try-again button.
    Manager* manager = nullptr;
    for (engine::Controller* c : game.runtime().screens().controllers())
        if (auto* m = qobject_cast<Manager*>(c)) manager = m;
    QVERIFY(manager);
    for (int i = 0; i < 10; ++i)
        QVERIFY(game.tap(QStringLiteral("cell%1").arg(manager->currentAnswer())));
    QVERIFY(QTest::qWaitFor([&] { return game.onScreen(game.find(QStringLiteral("tryAgain"))); },
                            3000));
    QTest::qWait(300);
    bursts.clear();
    taps.clear();
    record(QStringLiteral("muted-click"), QStringLiteral("tryAgain"), QStringLiteral("Game"),
           &bursts, &taps);
    QVERIFY2(bursts.empty(), qPrintable(QStringLiteral("%1 sounds after a muted click, the first "
                                                       "%2 ms long")
                                            .arg(bursts.size())
                                            .arg(bursts.empty() ? 0 : bursts[0].seconds() * 1000)));
}

// With nothing to play for a while the output closes, and the next tap opens it again: that
// tap's sound is heard whole, also when the game's thread is busy while it plays for longer
// than the output's buffer lasts, and the output goes back to sleep after it.
void AudibleTest::soundAfterTheOutputSlept_data() {
    QTest::addColumn<int>("holdMs"); // once the sound plays, the game's thread is busy this long
    QTest::newRow("game thread free") << 0;
    QTest::newRow("game thread busy while it plays") << 300;
}

void AudibleTest::soundAfterTheOutputSlept() {
    QFETCH(int, holdMs);
    if (const QString missing = PulseServer::missingPackage(); !missing.isEmpty())
        QSKIP(qPrintable(QStringLiteral("needs the Debian package %1").arg(missing)));
    QString error;
    const auto started = startGame(QStringLiteral("Game"), 10, &error);
    QVERIFY2(started, qPrintable(error));
    ScreenHarness& game = *started;
    PulseServer& pulse = *pulse_;
    engine::AudioMixer* mixer = game.runtime().mixer();
    // Sooner than the game's few seconds, to keep the test short.
    mixer->setSleepAfter(300);
    QVERIFY(QTest::qWaitFor([mixer] { return mixer->asleep(); }, 5000));

    Manager* manager = nullptr;
    for (engine::Controller* c : game.runtime().screens().controllers())
        if (auto* m = qobject_cast<Manager*>(c)) manager = m;
    QVERIFY(manager && manager->ac);
    auto* collect = qobject_cast<engine::SoundClip*>(manager->ac->collectSound);
    QVERIFY(collect);
    const auto collectPcm = game.runtime().clips().clip(collect->source());
    QVERIFY(collectPcm);

    const QString file = pulse.folder() + QStringLiteral("/woken.raw");
    QVERIFY2(pulse.startRecording(file, &error), qPrintable(error));
    QTest::qWait(400);
    QVERIFY(mixer->asleep());
    const int before = collect->plays();
    const std::uint64_t pulledBefore = mixer->samplesPulled();
    QVERIFY(game.tap(QStringLiteral("cell%1").arg(manager->currentAnswer())));
    QCOMPARE(collect->plays(), before + 1);
    QVERIFY(mixer->hasOutput());
    if (holdMs) {
        // The fresh stream has filled its buffer, so it plays; then the game's thread stops.
        const std::uint64_t buffered = pulledBefore + engine::PcmClip::kSampleRate / 10;
        QVERIFY(QTest::qWaitFor([&] { return mixer->samplesPulled() > buffered; }, 5000));
        holdThread(holdMs);
    }
    QVERIFY(QTest::qWaitFor([mixer] { return mixer->asleep(); }, 3000));
    QVERIFY2(pulse.stopRecording(&error), qPrintable(error));

    const std::vector<std::int16_t> recording = readRaw(file);
    QVERIFY(saveWave(QDir::current().absoluteFilePath(QStringLiteral("recordings/woken.wav")),
                     recording));
    const double threshold =
        audible::threshold(audible::silenceFloor(audible::envelope(recording)));
    const std::vector<audible::Burst> bursts = audible::findBursts(recording, threshold);
    const std::vector<ClipShape> clips{
        audible::measureClip(QStringLiteral("collect"), collectPcm->samples, threshold)};
    const audible::Verdict verdict = audible::judge(bursts, {{0.0, 0}}, clips);
    QVERIFY2(verdict.faults.isEmpty(), qPrintable(faultList(verdict.faults)));
    QCOMPARE(verdict.heard, 1);
}

QTEST_MAIN(AudibleTest)
#include "audible_test.moc"
