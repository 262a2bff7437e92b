// The reader of elements.tsv: a board it accepts has all 118 elements in order, each in a
// cell of its own on the board.

#include "fuzz_input.h"
#include "readers/content_parsers.h"

#include <QSet>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList problems;
    const auto elements = content::parseElements(fuzzInput(data, size), kFuzzedFile, problems);
    FUZZ_EXPECT(elements.has_value() == problems.isEmpty());
    FUZZ_EXPECT(allNameTheFile(problems));
    if (elements) {
        FUZZ_EXPECT(elements->size() == 118);
        QSet<int> cells;
        for (qsizetype i = 0; i < elements->size(); ++i) {
            const content::Element& element = elements->at(i);
            FUZZ_EXPECT(element.number == i + 1);
            const int row = element.row;
            const int column = element.column;
            FUZZ_EXPECT(row >= 1 && row <= 10 && row != 8 && column >= 1 && column <= 18);
            cells.insert(row * 100 + column);
        }
        FUZZ_EXPECT(cells.size() == 118);
    }
    return 0;
}
