#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/World.h"
#include "platform/scene/Json.h"

namespace quorvane::tween::test {

// A world stepped by hand, with objects made in code or read from scene-file snippets.
class TweenWorld {
public:
    platform::World& World() { return m_world; }
    platform::SceneObject& AddObject(std::string name);
    // One object tree in the scene-file form; the test fails on any read error.
    platform::SceneObject& Load(const platform::Json& object);
    platform::SceneObject& Load(std::string_view json) { return Load(platform::Json::parse(json)); }

    void Frame(float dt = kFrame);
    // Frames of kFrame until `seconds` have passed.
    void Run(float seconds);
    float Elapsed() const { return m_elapsed; }

    static constexpr float kFrame = 1.0f / 60.0f;

private:
    platform::World m_world;
    float m_elapsed = 0.0f;
};

}  // namespace quorvane::tween::test
