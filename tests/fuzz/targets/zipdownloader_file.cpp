// "zipdownloader.txt", the unpacked pack versions, as the persister loads it.
#include "src/download/ZipDownloaderPersister.h"
#include "support/PersistedFileTarget.h"

POSY_FUZZ_PERSISTED_FILE(quorvane::zipdownloader::ZipDownloaderPersisterData, "zipdownloader.txt")
