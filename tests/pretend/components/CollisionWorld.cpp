#include "tests/pretend/components/CollisionWorld.h"

#include "src/pretend/components/CollisionSenderEv.h"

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

void CollisionWorld::Start(std::string_view scene) {
    world_ = std::make_unique<platform::World>();
    world_->SetSceneSource(this);
    for (std::string_view name : {std::string_view("Boot"), scene}) {
        world_->LoadScene(std::string(name));
        world_->EndFrame();
        ASSERT_EQ(world_->ActiveSceneName(), name);
    }
}

void CollisionWorld::Restart(std::string_view scene) {
    world_.reset();
    Start(scene);
}

void CollisionWorld::Frame(float dt) {
    world_->Update(dt);
    world_->EndFrame();
}

void CollisionWorld::Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) Frame(dt);
}

void CollisionWorld::PressKey(std::string_view key) {
    world_->GetInput().KeyDown(key);
    world_->GetInput().BeginFrame();
}

PtdGameController& CollisionWorld::Controller() {
    auto* controller = world_->Find("Controller")->GetComponent<PtdGameController>();
    EXPECT_NE(controller, nullptr);
    return *controller;
}

PtdObject& CollisionWorld::Object(std::string_view id) {
    PtdObject* obj = Controller().GetObjectById(id);
    EXPECT_NE(obj, nullptr) << id;
    return *obj;
}

platform::RectTransform& CollisionWorld::Transform(std::string_view path) {
    platform::SceneObject* object = world_->FindPath(path);
    EXPECT_NE(object, nullptr) << path;
    return object->Transform();
}

void CollisionWorld::Release(std::string_view id) {
    PtdObject& obj = Object(id);
    Controller().ProcessComponentInteraction(obj);
    obj.SetIsInAction(false);
}

}  // namespace quorvane::pretend::test
