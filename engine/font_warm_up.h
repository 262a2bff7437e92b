#pragma once

#include <future>

namespace engine {

// Fills the font database on a thread of its own: the scan of every installed font is the
// longest single step of a start, and the first text of the first screen would otherwise
// wait for it. The font database may be used from any thread; a text that comes first
// waits for the scan to end. Destruction waits for the scan too. Without threads nothing is
// started: the first text fills the database itself.
class FontWarmUp {
public:
    explicit FontWarmUp(bool threads);
    ~FontWarmUp();
    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

private:
    std::future<void> scanned_;
};

} // namespace engine
