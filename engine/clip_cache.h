#pragma once

#include "readers/pcm_clip.h"

#include <QHash>
#include <QUrl>
#include <memory>

namespace engine {

// Decodes each clip once per run; every screen's sources share the samples.
class ClipCache {
public:
    // Nothing when the clip cannot be read or decoded; error() then says why.
    std::shared_ptr<const PcmClip> clip(const QUrl& source, QString* error = nullptr);
    // A clip decoded already (by the content check at start) is not decoded again.
    void insert(const QUrl& source, std::shared_ptr<const PcmClip> clip);

private:
    QHash<QUrl, std::shared_ptr<const PcmClip>> clips_;
};

} // namespace engine
