// The question bank reader: a bank it accepts has every question, none of them empty.

#include "fuzz_input.h"
#include "readers/content_parsers.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList problems;
    const auto bank = content::parseBank(fuzzInput(data, size), kFuzzedFile, problems);
    FUZZ_EXPECT(bank.has_value() == problems.isEmpty());
    FUZZ_EXPECT(allNameTheFile(problems));
    if (bank) {
        FUZZ_EXPECT(bank->size() == content::kQuestions);
        for (const QString& question : *bank)
            FUZZ_EXPECT(!question.trimmed().isEmpty());
    }
    return 0;
}
