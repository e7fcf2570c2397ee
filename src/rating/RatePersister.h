#pragma once

#include <filesystem>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/rating/RatePersisterData.h"

namespace rategamesystem {

// Keeps "ratedata.txt" for the rate prompt. The counter is written with every other
// persister (GamePersisters.SaveAll); nothing here writes on its own after Init.
class RatePersister : public platform::Component, public quorvane::core::IPersister<RatePersisterData> {
public:
    static constexpr std::string_view FileName = "ratedata.txt";
    static std::filesystem::path GetPath();

    // A negative saved counter reads as 0.
    void Init(quorvane::core::IDataSerializer& serializer) override;
    void Save(quorvane::core::IDataSerializer& serializer) override;
    void Reset(quorvane::core::IDataSerializer&) override {}
    void StartPersister(quorvane::core::GamePersisters&) override {}
    // Both fields back to their defaults, not written.
    void FlushSaveObjects();

    int RateGameCount() const { return m_data.m_counter; }
    void RateGameCount(int count) { m_data.m_counter = count; }
    bool StopRateGame() const { return m_data.m_stopRateGame; }
    void StopRateGame(bool stop) { m_data.m_stopRateGame = stop; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    RatePersisterData m_data;
};

}  // namespace rategamesystem
