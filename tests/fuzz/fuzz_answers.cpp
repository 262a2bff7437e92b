// The reader of answers.txt: what it accepts answers every question with a cell of the board.

#include "fuzz_input.h"
#include "readers/content_parsers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList problems;
    const auto answers = content::parseAnswers(fuzzInput(data, size), kFuzzedFile, problems);
    FUZZ_EXPECT(answers.has_value() == problems.isEmpty());
    FUZZ_EXPECT(allNameTheFile(problems));
    if (answers) {
        FUZZ_EXPECT(answers->size() == content::kQuestions);
        for (int number : *answers)
            FUZZ_EXPECT(number >= 1 && number <= 118);
    }
    return 0;
}
