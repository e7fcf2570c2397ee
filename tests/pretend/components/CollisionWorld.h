#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/services/Log.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/PtdObject.h"
#include "support/TestWorld.h"
#include "tests/core/TempDataFolder.h"

namespace quorvane::pretend::test {

// What a probe heard: the event, the scope, and the areas of the pair when it carried one.
struct HeardCollision {
    std::string label;
    std::string eventId;
    EventScope scope;
    std::string area;
    std::string otherArea;

    bool operator==(const HeardCollision&) const = default;
};
std::vector<HeardCollision>& Heard();

// Notes every collision event delivered to its object.
class CollisionProbe : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_label", &T::m_label);
    }

    std::string m_label;
};

// The fixture program's start scene, then the scenes of CollisionContent; stepped by hand, each
// frame the world's own step without pointer input.
class CollisionWorld : public platform::ISceneSource, public platform::test::TestWorld {
public:
    CollisionWorld();
    ~CollisionWorld() override;

    std::optional<BuiltScene> Build(std::string_view name) override;
    void Start(std::string_view scene);
    void Restart(std::string_view scene);
    void Frame(float dt = kFrameTime) { Step(dt); }
    void Frames(int count, float dt = kFrameTime);

    PtdGameController& Controller();
    PtdObject& Object(std::string_view id);
    platform::RectTransform& Transform(std::string_view path);
    // What a drag does at its end: the controllers are told, then the object is out of action.
    void Release(std::string_view id);

private:
    platform::ContentCatalog boot_;
    platform::ContentCatalog content_;
};

class CollisionScene : public ::testing::Test {
protected:
    CollisionScene() { Heard().clear(); }

    core::test::TempDataFolder folder_;
    platform::ScopedLogCapture log_;
    CollisionWorld world_;
};

}  // namespace quorvane::pretend::test
