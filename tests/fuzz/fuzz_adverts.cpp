// The reader of adverts.json: it always gives every identifier and the test-mode switch when
// the file is a JSON object, and says why when it is not.

#include "fuzz_input.h"
#include "readers/content_parsers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList problems;
    const auto adverts = content::parseAdverts(fuzzInput(data, size), kFuzzedFile, problems);
    FUZZ_EXPECT(adverts.has_value() || !problems.isEmpty());
    FUZZ_EXPECT(allNameTheFile(problems));
    if (adverts && problems.isEmpty()) {
        for (const char* key :
             {"androidGameId", "iOSGameId", "androidUnitId", "iosUnitId", "testMode"})
            FUZZ_EXPECT(adverts->contains(QLatin1String(key)));
    }
    return 0;
}
