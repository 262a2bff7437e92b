#include "sound_clip.h"

#include "audio_mixer.h"
#include "clip_cache.h"

namespace engine {

SoundClip::~SoundClip() { dropVoice(); }

void SoundClip::setSource(const QUrl& source) {
    if (source == source_) return;
    source_ = source;
    takeVoice();
    emit sourceChanged();
}

void SoundClip::attach(AudioMixer* mixer, ClipCache& clips) {
    dropVoice();
    mixer_ = mixer;
    clips_ = &clips;
    takeVoice();
}

void SoundClip::takeVoice() {
    dropVoice();
    if (!mixer_ || !clips_) return;
    if (auto clip = clips_->clip(source_)) voice_ = mixer_->addVoice(std::move(clip));
}

void SoundClip::dropVoice() {
    if (mixer_) mixer_->removeVoice(voice_);
    voice_ = -1;
}

void SoundClip::play() {
    ++plays_;
    if (mixer_) mixer_->play(voice_);
}

} // namespace engine
