#pragma once

#include <string_view>

namespace quorvane::pretend {

// The fixed keys and record ids of the saved pretend-play state. The keys marked
// "+ id" are stored joined with the decimal component id ("active3").
struct SaveKeys {
    static constexpr std::string_view Record = "rec";
    static constexpr std::string_view ProcessedRecord = "processed_rec";
    static constexpr std::string_view Temp = "temporary";
    static constexpr std::string_view PosX = "x";
    static constexpr std::string_view PosY = "y";
    static constexpr std::string_view IsActive = "active";  // + id
    static constexpr std::string_view Parent = "parent";
    static constexpr std::string_view ColliderArea = "collider_area";
    static constexpr std::string_view StickToOther = "stick_to_other";
    static constexpr std::string_view ArrayableKey = "array_key";         // + id
    static constexpr std::string_view ArrayableValue = "array_value";     // + id
    static constexpr std::string_view ArrayableSelectKey = "select_key";  // + id
    static constexpr std::string_view LastPlayedTween = "last_tween";     // + id
    static constexpr std::string_view PoolableRelease = "pool_release";   // + id
    static constexpr std::string_view TappableIndex = "tap_idx";          // + id
};

}  // namespace quorvane::pretend
