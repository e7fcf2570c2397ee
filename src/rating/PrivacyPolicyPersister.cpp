/*
 * Loads the consent data at Init, or starts fresh data when there is none, and writes it back
 * through the serializer kept from that call when the consent popup asks for it.
 */
#include "src/rating/PrivacyPolicyPersister.h"

#include "src/core/PersisterFile.h"

namespace privacypolicy {

std::filesystem::path PrivacyPolicyPersister::GetPath() {
    return quorvane::core::PersisterPath(filename);
}

void PrivacyPolicyPersister::Init(quorvane::core::IDataSerializer& serializer) {
    m_dataSerializer = &serializer;
    m_data = quorvane::core::LoadOrCreate<PrivacyPolicyPersisterData>(
        serializer, GetPath(), "privacy policy data doesnt exist, create new");
}

void PrivacyPolicyPersister::Save() {
    if (m_dataSerializer) m_dataSerializer->Save(m_data, GetPath());
}

POSY_REGISTER_TYPE(PrivacyPolicyPersister)

}  // namespace privacypolicy
