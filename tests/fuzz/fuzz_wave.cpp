// The WAVE reader of the game's sounds: any bytes give either samples or a reason.

#include "fuzz_input.h"
#include "readers/pcm_clip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QString error;
    const auto clip = engine::decodeWave(fuzzInput(data, size), &error);
    FUZZ_EXPECT(clip.has_value() == error.isEmpty());
    if (clip) {
        FUZZ_EXPECT(!clip->samples.empty());
        FUZZ_EXPECT(clip->samples.size() * 2 <= size);
    }
    return 0;
}
