#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Json.h"

namespace quorvane::tween::test {

// Scene-file forms of tween components, as designers author them.

inline platform::Json Seconds(float seconds) {
    return {{"m_min", seconds}, {"m_max", seconds}};
}

// A step record: its value under `valueKey`, a duration, an easing and To (0) or By (1).
inline platform::Json StepJson(const char* valueKey, platform::Json value, float seconds, int easing = 0,
                               int type = 0) {
    return {{valueKey, std::move(value)},
            {"m_tween",
             {{"m_tweenType", type},
              {"m_easeType", easing},
              {"m_timeData", {{"m_duration", Seconds(seconds)}}}}}};
}

// A move of the anchored position to x over `seconds`, on the object's rect transform.
inline platform::Json MoveJson(const std::string& id, float x, float seconds) {
    return {{"type", "TweenMove"},
            {"m_tweenData", {{"m_id", id}}},
            {"m_type", 2},
            {"m_moveData", {StepJson("m_pos", {x, 0}, seconds)}}};
}

// An object with these components and no children.
inline platform::Json ObjectJson(const std::string& name, platform::Json components) {
    return {{"name", name}, {"components", std::move(components)}};
}

}  // namespace quorvane::tween::test
