#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IDataSerializer.h"
#include "src/core/IPersister.h"

namespace quorvane::core::test {

enum class FixtureMood { Calm = 0, Happy = 1, Sleepy = 2 };

struct FixtureInner {
    int m_heart = 3;
    std::vector<std::string> m_gifts;

    bool operator==(const FixtureInner&) const = default;
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_heart", &T::m_heart).Field("m_gifts", &T::m_gifts);
    }
};

// A record with a field of every kind a saved file holds, and defaults that are not zero.
struct FixtureRecord {
    std::string m_language = "en";
    int m_counter = 0;
    float m_volume = 0.75f;
    bool m_stop = false;
    FixtureMood m_mood = FixtureMood::Calm;
    std::vector<std::string> m_seen;
    FixtureInner m_inner;
    platform::Vec2 m_pos;

    bool operator==(const FixtureRecord&) const = default;
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_language", &T::m_language)
            .Field("m_counter", &T::m_counter)
            .Field("m_volume", &T::m_volume)
            .Field("m_stop", &T::m_stop)
            .Field("m_mood", &T::m_mood)
            .Field("m_seen", &T::m_seen)
            .Field("m_inner", &T::m_inner)
            .Field("m_pos", &T::m_pos);
    }
};

// The file a fresh FixtureRecord makes, exactly.
inline constexpr const char* kFreshRecordText =
    R"({"m_language":"en","m_counter":0,"m_volume":0.75,"m_stop":false,"m_mood":0,"m_seen":[],)"
    R"("m_inner":{"m_heart":3,"m_gifts":[]},"m_pos":{"x":0.0,"y":0.0}})";

// Stands in for the game's persisters until their owners exist: one file, named in the scene.
class FixturePersister : public platform::Component, public IPersister<FixtureRecord> {
public:
    void Init(IDataSerializer& serializer) override;
    void Reset(IDataSerializer&) override {}
    void StartPersister(GamePersisters&) override {}

    std::filesystem::path Path() const;
    const std::string& FileName() const { return m_fileName; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_fileName", &T::m_fileName);
    }

    FixtureRecord m_data;

protected:
    IDataSerializer* m_serializer = nullptr;

private:
    std::string m_fileName;
};

// Written by every SaveAll.
class SavingFixturePersister : public FixturePersister {
public:
    void Save(IDataSerializer& serializer) override;
};

// Written only at its own moments, as the gallery, consent and cross-promotion ones are.
class SelfWritingFixturePersister : public FixturePersister {
public:
    void Save(IDataSerializer&) override {}
    void SaveNow();
};

}  // namespace quorvane::core::test
