#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/rating/PrivacyPolicyPersisterData.h"

namespace privacypolicy {

// Keeps "privacypolicy.txt". Saving or resetting all persisters leaves it alone: only the
// acceptance writes it (Save()), so nothing but a lost file brings the consent popup back.
class PrivacyPolicyPersister : public platform::Component,
                               public quorvane::core::IPersister<PrivacyPolicyPersisterData> {
public:
    static constexpr std::string_view filename = "privacypolicy.txt";
    static std::filesystem::path GetPath();

    // Keeps the serializer for the acceptance's own write.
    void Init(quorvane::core::IDataSerializer& serializer) override;
    void Save(quorvane::core::IDataSerializer&) override {}
    void Reset(quorvane::core::IDataSerializer&) override {}
    void StartPersister(quorvane::core::GamePersisters&) override {}
    // Writes the file now; nothing happens before Init.
    void Save();

    bool FirstStart() const { return m_data.m_firstStart; }
    void FirstStart(bool firstStart) { m_data.m_firstStart = firstStart; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    PrivacyPolicyPersisterData m_data;
    quorvane::core::IDataSerializer* m_dataSerializer = nullptr;
};

}  // namespace privacypolicy
