#pragma once

#include "readers/pcm_clip.h"

#include <QUrl>
#include <memory>

namespace engine {

// Decodes each clip once per run; every screen's sources share the samples.
class ClipCache {
public:
    // Nothing when the clip cannot be read or decoded; error() then says why.
    static std::shared_ptr<const PcmClip> clip(const QUrl& source, QString* error = nullptr);
};

} // namespace engine
