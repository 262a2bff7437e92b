#pragma once

// A PulseAudio server of the test's own, with one null sink whose monitor can be recorded:
// the game plays into it as into a sound card, and the test hears what a player would.
// Everything it writes stays in a temporary folder, so a user's own sound is never touched.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class PulseServer {
public:
    // The sample form of the recording: what the game's clips are made of.
    static constexpr int kRecordRate = 44100;

    PulseServer();
    ~PulseServer();

    // The Debian package whose program is missing here, or nothing when all are there.
    static QString missingPackage();

    // Starts the daemon and waits until it answers; false with the reason otherwise.
    bool start(QString* error);
    // Points this process's sound at the server: call before any audio output is opened.
    void useInThisProcess() const;

    QString folder() const { return dir_.path(); }
    // The source that records what the null sink plays.
    static QString monitor();
    QString address() const;

    // Records the sink's monitor as raw 16-bit mono samples at kRecordRate into file.
    bool startRecording(const QString& file, QString* error);
    bool stopRecording(QString* error);

private:
    bool answers() const;
    void stopDaemon();

    QTemporaryDir dir_;
    std::unique_ptr<QProcess> daemon_;
    std::unique_ptr<QProcess> recorder_;
    QString recording_;
};
