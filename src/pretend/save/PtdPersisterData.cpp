/*
 * Empties the scenes and both global records but leaves language, volumes and achievements as they
 * are.
 */
#include "src/pretend/save/PtdPersisterData.h"

#include "src/pretend/save/SaveKeys.h"

namespace quorvane::pretend {

void PtdPersisterData::ResetData() {
    m_sceneData.clear();
    m_records = SaveObjectData(std::string(SaveKeys::Record));
    m_processedRecords = SaveObjectData(std::string(SaveKeys::ProcessedRecord));
}

}  // namespace quorvane::pretend
