#include "clip_cache.h"

#include "content_files.h"

namespace engine {

std::shared_ptr<const PcmClip> ClipCache::clip(const QUrl& source, QString* error) {
    if (const auto it = clips_.constFind(source); it != clips_.constEnd()) return *it;
    QByteArray bytes;
    if (!ContentFiles::read(source, &bytes, error)) return nullptr;
    auto decoded = decodeWave(bytes, error);
    if (!decoded) return nullptr;
    auto clip = std::make_shared<const PcmClip>(std::move(*decoded));
    clips_.insert(source, clip);
    return clip;
}

void ClipCache::insert(const QUrl& source, std::shared_ptr<const PcmClip> clip) {
    if (clip) clips_.insert(source, std::move(clip));
}

} // namespace engine
