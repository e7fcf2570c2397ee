// A saved record with a field of every kind the game's files hold, through the generic
// JSON serializer.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "support/PersistedFileTarget.h"

namespace {

enum class Weather { Sunny = 0, Rainy = 1, Snowy = 2 };

// Used by PlayRecord both as a single member and as a list element, so a described type is read
// inside another and inside an array.
struct Visit {
    std::string m_place = "kitchen";
    int m_minutes = 5;
    std::vector<std::string> m_touched;

    // The builder learns of a member only through this chain; a new member has to be added here
    // too, or the input never reaches it.
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_place", &T::m_place).Field("m_minutes", &T::m_minutes).Field("m_touched", &T::m_touched);
    }
};

// Many defaults are not zero, so a field that keeps its default can be told from one that was
// zeroed. The integer widths differ on purpose of range: 300 fits m_stars but not m_avatar.
struct PlayRecord {
    std::string m_language = "en";
    bool m_soundOn = true;
    int m_stars = 3;
    std::int64_t m_firstPlayed = 1700000000;
    std::uint32_t m_sessions = 1;
    std::uint8_t m_avatar = 2;
    // 0.75 and the 12.5 below are exact in binary, so the defaults themselves bring no rounding
    // into a comparison.
    float m_volume = 0.75f;
    double m_playSeconds = 12.5;
    Weather m_weather = Weather::Sunny;
    // Empty by default, which is a different state from holding 0.
    std::optional<int> m_lastScene;
    // Not empty by default, so reading [7] shows whether the list was replaced, giving {7}, or
    // appended to, giving {1, 2, 7}.
    std::vector<int> m_unlocked = {1, 2};
    std::vector<std::string> m_seen;
    Visit m_current;
    std::vector<Visit> m_visits;
    platform::Vec2 m_cameraAt{1.0f, 2.0f};
    platform::Vec3 m_scale{1.0f, 1.0f, 1.0f};
    platform::Color m_tint;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_language", &T::m_language)
            .Field("m_soundOn", &T::m_soundOn)
            .Field("m_stars", &T::m_stars)
            .Field("m_firstPlayed", &T::m_firstPlayed)
            .Field("m_sessions", &T::m_sessions)
            .Field("m_avatar", &T::m_avatar)
            .Field("m_volume", &T::m_volume)
            .Field("m_playSeconds", &T::m_playSeconds)
            .Field("m_weather", &T::m_weather)
            .Field("m_lastScene", &T::m_lastScene)
            .Field("m_unlocked", &T::m_unlocked)
            .Field("m_seen", &T::m_seen)
            .Field("m_current", &T::m_current)
            .Field("m_visits", &T::m_visits)
            .Field("m_cameraAt", &T::m_cameraAt)
            .Field("m_scale", &T::m_scale)
            .Field("m_tint", &T::m_tint);
    }
};

}  // namespace

POSY_FUZZ_PERSISTED_FILE(PlayRecord, "playrecord.txt")
