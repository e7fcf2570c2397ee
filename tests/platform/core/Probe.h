#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/World.h"

namespace platform::core_test {

// The lifecycle steps the world delivered, as "tag:Step" lines in delivery order.
using Trace = std::vector<std::string>;

// A component that writes every lifecycle step it receives into a trace, and can
// act on one (request a load, destroy something) to provoke the case under test.
class Probe : public Component {
public:
    Probe(std::string tag, Trace& trace) : tag_(std::move(tag)), trace_(trace) {}

    // Runs right after the step is recorded.
    std::function<void(std::string_view step)> onStep;

protected:
    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void OnDisable() override { Record("OnDisable"); }
    void Start() override { Record("Start"); }
    void Update(float) override { Record("Update"); }
    void OnPause(bool paused) override { Record(paused ? "Pause" : "Resume"); }
    void OnDestroy() override { Record("OnDestroy"); }

private:
    void Record(std::string_view step) {
        trace_.push_back(tag_ + ":" + std::string(step));
        if (onStep) onStep(step);
    }

    std::string tag_;
    Trace& trace_;
};

// Scenes made by test code, by name: each entry builds fresh roots on every load.
class TestScenes : public ISceneSource {
public:
    using Builder = std::function<std::vector<std::unique_ptr<SceneObject>>()>;

    void Add(std::string name, int buildIndex, Builder build) {
        scenes_.push_back({std::move(name), buildIndex, std::move(build)});
    }

    std::optional<BuiltScene> Build(std::string_view name) override {
        for (const Entry& e : scenes_) {
            if (e.name == name) return BuiltScene{e.build(), e.buildIndex};
        }
        return std::nullopt;
    }

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder build;
    };
    std::vector<Entry> scenes_;
};

// Keeps the scene notifications in the same trace as the components' steps.
inline void TraceSceneNotifications(World& world, Trace& trace) {
    world.SubscribeSceneChanged([&trace](const std::string& left, const std::string& entered) {
        trace.push_back("changed:" + left + ">" + entered);
    });
    world.SubscribeSceneLoaded([&trace](int index) { trace.push_back("loaded:" + std::to_string(index)); });
}

}  // namespace platform::core_test
