/*
 * Runs the collision scenes and collects what their probes hear. The world serves as its own scene
 * source: it opens itself, loads the boot scene from one catalog and the wanted scene from
 * another, and is then stepped by hand. Probes append to one process-wide list that outlives the
 * worlds, so it has to be cleared between independent checks.
 */
#include "tests/pretend/components/CollisionWorld.h"

#include "src/pretend/components/CollisionSenderEv.h"
#include "tests/pretend/SceneLookups.h"

namespace quorvane::pretend::test {

std::vector<HeardCollision>& Heard() {
    static std::vector<HeardCollision> heard;
    return heard;
}

bool CollisionProbe::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    const auto* collision = dynamic_cast<const CollisionSenderEv*>(&ev);
    if (!collision) return false;
    Heard().push_back({m_label, ev.m_eventId, scope, collision->m_data.m_colliderData.m_id,
                       collision->m_data.m_otherColliderData.m_id});
    return true;
}

POSY_REGISTER_TYPE(CollisionProbe)

CollisionWorld::CollisionWorld()
    : boot_(POSY_TEST_DIR "/pretend/fixtures/content"),
      content_(POSY_TEST_DIR "/pretend/components/CollisionContent") {
    std::vector<std::string> errors;
    EXPECT_TRUE(boot_.LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(content_.LoadBuildList(errors)) << (errors.empty() ? "" : errors.front());
}

std::optional<platform::ISceneSource::BuiltScene> CollisionWorld::Build(std::string_view name) {
    return name == "Boot" ? boot_.Build(name) : content_.Build(name);
}

// Closing here matters because the world was opened with this object as its source, and the two
// catalogs are destroyed right after this body, before the TestWorld base.
CollisionWorld::~CollisionWorld() {
    Close();
}

void CollisionWorld::Start(std::string_view scene) {
    Open(*this);
    for (std::string_view name : {std::string_view("Boot"), scene}) {
        Load(name);
        // A fatal failure returns only from the function it happens in, so it is checked here
        // before the next scene loads.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

void CollisionWorld::Restart(std::string_view scene) {
    Close();
    Start(scene);
}

void CollisionWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Step(dt);
}

PtdGameController& CollisionWorld::Controller() {
    return GameController(*world_);
}

PtdObject& CollisionWorld::Object(std::string_view id) {
    return ObjectById(*world_, id);
}

platform::RectTransform& CollisionWorld::Transform(std::string_view path) {
    return At(path).Transform();
}

void CollisionWorld::Release(std::string_view id) {
    PtdObject& obj = Object(id);
    Controller().ProcessComponentInteraction(obj);
    obj.SetIsInAction(false);
}

}  // namespace quorvane::pretend::test
