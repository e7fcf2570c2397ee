/*
 * Loads, saves and resets the rate prompt's two values, held in one struct that is read and
 * written whole.
 */
#include "src/rating/RatePersister.h"

#include <algorithm>

#include "src/core/PersisterFile.h"

namespace rategamesystem {

std::filesystem::path RatePersister::GetPath() {
    return quorvane::core::PersisterPath(FileName);
}

void RatePersister::Init(quorvane::core::IDataSerializer& serializer) {
    m_data = quorvane::core::LoadOrCreate<RatePersisterData>(serializer, GetPath(),
                                                             "rate data doesnt exist, create new");
    // Left at -5, the counter would put the prompt off by five extra plays.
    m_data.m_counter = std::max(m_data.m_counter, 0);
}

void RatePersister::Save(quorvane::core::IDataSerializer& serializer) {
    serializer.Save(m_data, GetPath());
}

void RatePersister::FlushSaveObjects() {
    m_data = RatePersisterData{};
}

POSY_REGISTER_TYPE(RatePersister)

}  // namespace rategamesystem
