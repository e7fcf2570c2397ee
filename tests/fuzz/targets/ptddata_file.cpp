// "ptddata.txt", the pretend-play save, as the persister loads it.
#include "src/pretend/save/PtdPersisterData.h"
#include "support/PersistedFileTarget.h"

POSY_FUZZ_PERSISTED_FILE(quorvane::pretend::PtdPersisterData, "ptddata.txt")
