#pragma once

#include "sound_source.h"

#include <QPointer>
#include <QUrl>

namespace engine {

class AudioMixer;
class ClipCache;

// A sound source of the screen content: one WAVE clip from the game's content. The screen
// manager attaches it to the runtime's mixer when its screen is built; until then, and
// without a mixer, it stays silent.
class SoundClip : public SoundSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged)
public:
    using SoundSource::SoundSource;
    ~SoundClip() override;

    QUrl source() const { return source_; }
    void setSource(const QUrl& source);
    void play() override;

    void attach(AudioMixer* mixer, ClipCache& clips);

    // How often this source was asked to play; lets tests hear what the player would.
    int plays() const { return plays_; }

signals:
    void sourceChanged();

private:
    void takeVoice();
    void dropVoice();

    QUrl source_;
    QPointer<AudioMixer> mixer_;
    ClipCache* clips_ = nullptr;
    int voice_ = -1;
    int plays_ = 0;
};

} // namespace engine
