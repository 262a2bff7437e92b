#pragma once

// The record write alone, as the results panel makes it: three keys committed in one write,
// timed on the game thread (which only hands the bytes over) and until they are on the disk.

#include "series.h"

namespace bench {

struct RecordWrite {
    Series onGameThread;
    Series toDisk;
};

RecordWrite measureRecordWrite(int runs);

} // namespace bench
