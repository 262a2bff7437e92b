// The look at a backdrop's structure: any bytes give an answer, and a file it passes is a
// PNG file that ends with its end chunk.

#include "fuzz_input.h"
#include "readers/picture_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzzInput(data, size);
    if (content::pngStructureProblem(bytes).isEmpty()) {
        FUZZ_EXPECT(content::looksLikePng(bytes));
        FUZZ_EXPECT(bytes.size() >= 8 + 25 + 12 + 12);
        FUZZ_EXPECT(bytes.sliced(bytes.size() - 8, 4) == "IEND");
    }
    return 0;
}
