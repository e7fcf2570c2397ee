#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/crosspromo/CrossPromoData.h"

namespace quorvane::crosspromo {

// Keeps the last accepted cross-promotion document in "crosspromo.txt", in the form it is
// fetched in, and the time of the last accepted fetch (in memory only), which throttles fetches.
// An unreadable file is moved aside as "crosspromo.txt.bad" and an empty document takes its
// place; the pictures stay.
class CrossPromoPersister : public platform::Component, public core::IPersister<CrossPromoData> {
public:
    static constexpr std::string_view FileName = "crosspromo.txt";

    void Init(core::IDataSerializer& serializer) override;
    // The document is written when a fetch brings a different one, never with the others.
    void Save(core::IDataSerializer&) override {}
    void Reset(core::IDataSerializer&) override {}
    void StartPersister(core::GamePersisters&) override {}

    const CrossPromoData& Stored() const { return m_storedData; }
    // Writes the document whole and keeps it; false (the old one kept) when it cannot be written.
    bool Store(const CrossPromoData& data);
    // Whether `interval` seconds have passed since the last accepted fetch; if so, `now` (whole
    // seconds since 1970) becomes the time of the last one.
    bool IsIntervalValid(int interval, std::int64_t now);
    // A failed fetch lets the next one go at once.
    void OnLoadFailed() { m_lastTimeLoad = 0; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    CrossPromoData m_storedData;
    std::int64_t m_lastTimeLoad = 0;
};

}  // namespace quorvane::crosspromo
