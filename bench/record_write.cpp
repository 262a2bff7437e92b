#include "record_write.h"

#include "engine/file_store.h"
#include "measure.h"
#include "services/settings_keys.h"
#include "shared.h"

#include <QTemporaryDir>

namespace bench {

RecordWrite measureRecordWrite(int runs) {
    QTemporaryDir folder(workFolderTemplate());
    storeLanguage(folder.path(), QStringLiteral("en"), kQuizLength);
    engine::FileStore store(folder.path());
    RecordWrite write;
    for (int run = 0; run < runs; ++run) {
        const qint64 from = steadyNs();
        // Each one beats the last, as a record must to be written at all.
        settings::writeRecord(store, kQuizLength, kQuizLength, 100000 - run);
        write.onGameThread.add(msBetween(from, steadyNs()));
        store.waitForDisk();
        write.toDisk.add(msBetween(from, steadyNs()));
    }
    return write;
}

} // namespace bench
