#include "platform/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"

namespace platform {
namespace {

// Writes every physics notification it receives as "Kind:other".
class ContactLog : public Component,
                   public IContactBeginHandler,
                   public IContactEndHandler,
                   public ITriggerEnterHandler {
public:
    std::vector<std::string> lines;
    std::function<void(SceneObject&)> onAny;

    void OnContactBegin(SceneObject& other) override { Note("Begin", other); }
    void OnContactEnd(SceneObject& other) override { Note("End", other); }
    void OnTriggerEnter(SceneObject& other) override { Note("Trigger", other); }

private:
    void Note(const char* kind, SceneObject& other) {
        lines.push_back(std::string(kind) + ":" + other.Name());
        if (onAny) onAny(other);
    }
};

class StepCounter : public Component, public IFixedStepHandler {
public:
    std::vector<Vec2> bodyPlaces;  // the watched rect's place as each step began
    SceneObject* watched = nullptr;
    void OnFixedStep(float step) override {
        EXPECT_FLOAT_EQ(step, PhysicsWorld::kFixedStep);
        const Vec3 p = watched ? watched->Transform().WorldPosition() : Vec3{};
        bodyPlaces.push_back({p.x, p.y});
    }
};

class PhysicsWorldTest : public ::testing::Test {
protected:
    World world;
    PhysicsWorld* physics = world.CreateRoot("Physics")->AddComponent<PhysicsWorld>();

    SceneObject* Box(const std::string& name, Vec2 at, Vec2 size) {
        SceneObject* o = world.CreateRoot(name);
        o->Transform().sizeDelta = size;
        o->Transform().SetWorldPosition(at);
        return o;
    }
    RigidBody* Body(SceneObject* o, BodyKind kind, float gravityScale = 1.0f) {
        auto* body = o->AddComponent<RigidBody>();
        body->kind = kind;
        body->gravityScale = gravityScale;
        body->fixedRotation = true;
        return body;
    }
    BoxCollider* Collider(SceneObject* o, bool trigger = false) {
        auto* c = o->AddComponent<BoxCollider>();
        c->isTrigger = trigger;
        return c;
    }
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) physics->Step();
    }
    float Y(SceneObject* o) { return o->Transform().WorldPosition().y; }
};

TEST_F(PhysicsWorldTest, FallingBodyLandsOnceAndLeavesWhenLifted) {
    SceneObject* floor = Box("Floor", {0, 0}, {10, 1});
    Collider(floor);
    SceneObject* crate = Box("Crate", {0, 3}, {1, 1});
    RigidBody* body = Body(crate, BodyKind::Dynamic);
    Collider(crate);
    auto* log = crate->AddComponent<ContactLog>();

    Run(100);
    EXPECT_EQ(log->lines, std::vector<std::string>{"Begin:Floor"});
    EXPECT_NEAR(Y(crate), 1.0f, 0.05f);  // resting on the floor's top at 0.5

    body->AddImpulse({0, 8});
    Run(10);
    EXPECT_EQ(log->lines, (std::vector<std::string>{"Begin:Floor", "End:Floor"}));
    EXPECT_GT(Y(crate), 1.5f);
}

TEST_F(PhysicsWorldTest, ImpulseChangesVelocityByImpulseOverMass) {
    SceneObject* ball = Box("Ball", {0, 0}, {1, 1});
    RigidBody* body = Body(ball, BodyKind::Dynamic, 0.0f);
    body->mass = 2.0f;
    Collider(ball);

    Run(10);
    EXPECT_FLOAT_EQ(Y(ball), 0.0f);
    EXPECT_EQ(body->Velocity(), (Vec2{0, 0}));

    body->AddImpulse({3, 4});
    EXPECT_NEAR(body->Velocity().x, 1.5f, 1e-4f);
    EXPECT_NEAR(body->Velocity().y, 2.0f, 1e-4f);
    Run(50);  // one second
    EXPECT_NEAR(ball->Transform().WorldPosition().x, 1.5f, 0.01f);

    body->SetGravityScale(1.0f);
    body->SetVelocity({0, 0});
    Run(50);
    EXPECT_NEAR(body->Velocity().y, -9.81f, 0.05f);
}

TEST_F(PhysicsWorldTest, BodyLongAtRestFallsOnceGivenGravity) {
    // Resting without gravity for over a second, the solver puts the bodies to sleep.
    SceneObject* set = Box("BySetter", {0, 0}, {1, 1});
    RigidBody* bySetter = Body(set, BodyKind::Dynamic, 0.0f);
    Collider(set);
    SceneObject* authored = Box("ByField", {5, 0}, {1, 1});
    RigidBody* byField = Body(authored, BodyKind::Dynamic, 0.0f);
    Collider(authored);
    Run(100);

    bySetter->SetGravityScale(1.0f);
    byField->gravityScale = 1.0f;
    Run(50);
    EXPECT_NEAR(bySetter->Velocity().y, -9.81f, 0.05f);
    EXPECT_NEAR(byField->Velocity().y, -9.81f, 0.05f);
    EXPECT_LT(Y(set), -4.0f);
    EXPECT_LT(Y(authored), -4.0f);
}

TEST_F(PhysicsWorldTest, TriggerMovedByItsRectEntersAnotherRectDrivenColliderOnce) {
    SceneObject* rock = Box("Rock", {5, 0}, {1, 4});
    Body(rock, BodyKind::Kinematic);
    Collider(rock);
    SceneObject* fish = Box("Fish", {0, 0}, {1, 1});
    Body(fish, BodyKind::Kinematic);
    Collider(fish, true);
    auto* fishLog = fish->AddComponent<ContactLog>();
    auto* rockLog = rock->AddComponent<ContactLog>();

    for (int i = 0; i < 60; ++i) {
        fish->Transform().SetWorldPosition(Vec2{i * 0.2f, 0});
        physics->Step();
        EXPECT_FLOAT_EQ(fish->Transform().WorldPosition().x, i * 0.2f)
            << "a rect-driven body stays where it is put";
    }
    EXPECT_EQ(fishLog->lines, std::vector<std::string>{"Trigger:Rock"});
    EXPECT_EQ(rockLog->lines, std::vector<std::string>{"Trigger:Fish"});
}

TEST_F(PhysicsWorldTest, BoxWithoutAreaHasNoShapeUntilItGrows) {
    SceneObject* floor = Box("Floor", {0, 0}, {10, 1});
    BoxCollider* floorBox = Collider(floor);
    SceneObject* rock = Box("Rock", {0, 0}, {1, 1});
    Body(rock, BodyKind::Kinematic);
    BoxCollider* rockBox = Collider(rock, true);
    auto* log = rock->AddComponent<ContactLog>();

    struct Case {
        Vec3 scale;
        bool shape;
    };
    for (const Case& c : {Case{{1, 0, 1}, false}, Case{{0, 1, 1}, false}, Case{{1, 1e-6f, 1}, false}}) {
        rock->Transform().localScale = c.scale;
        Run(3);
        EXPECT_EQ(rockBox->HasShape(), c.shape);
    }
    floor->Transform().sizeDelta = {10, 0};
    Run(3);
    EXPECT_FALSE(floorBox->HasShape());
    EXPECT_TRUE(log->lines.empty());

    floor->Transform().sizeDelta = {10, 1};
    rock->Transform().localScale = {1, 1, 1};
    Run(3);
    EXPECT_TRUE(rockBox->HasShape());
    EXPECT_EQ(log->lines, std::vector<std::string>{"Trigger:Floor"});
}

TEST_F(PhysicsWorldTest, DestroyedOrInactiveObjectsGetNoEvents) {
    SceneObject* floor = Box("Floor", {0, 0}, {10, 1});
    Collider(floor);
    auto* floorLog = floor->AddComponent<ContactLog>();
    SceneObject* a = Box("A", {-2, 1.2f}, {1, 1});
    Body(a, BodyKind::Dynamic);
    Collider(a);
    auto* aLog = a->AddComponent<ContactLog>();
    SceneObject* b = Box("B", {2, 1.2f}, {1, 1});
    Body(b, BodyKind::Dynamic);
    Collider(b);
    auto* bLog = b->AddComponent<ContactLog>();
    SceneObject* c = Box("C", {0, 1.2f}, {1, 1});
    Body(c, BodyKind::Dynamic);
    BoxCollider* cBox = Collider(c);

    // A and B land in the same step; the floor's first handler destroys the other one before
    // its event is delivered.
    SceneObject* destroyed = nullptr;
    floorLog->onAny = [&](SceneObject& other) {
        if (!destroyed) (destroyed = &other == a ? b : a)->Destroy();
    };
    c->SetActive(false);
    EXPECT_FALSE(cBox->HasShape());
    Run(30);
    ASSERT_NE(destroyed, nullptr);
    SceneObject* survivor = destroyed == a ? b : a;
    EXPECT_EQ(floorLog->lines, std::vector<std::string>{"Begin:" + survivor->Name()});
    EXPECT_TRUE((destroyed == a ? aLog : bLog)->lines.empty());
    EXPECT_EQ((destroyed == a ? bLog : aLog)->lines, std::vector<std::string>{"Begin:Floor"});
    EXPECT_NEAR(Y(c), 1.2f, 1e-5f) << "an inactive body does not fall";

    world.EndFrame();
    c->SetActive(true);
    Run(30);
    EXPECT_TRUE(cBox->HasShape());
    EXPECT_EQ(floorLog->lines, (std::vector<std::string>{"Begin:" + survivor->Name(), "Begin:C"}));
}

TEST_F(PhysicsWorldTest, StepsFollowAccumulatedTimeUpToTheCap) {
    auto* counter = world.CreateRoot("Counter")->AddComponent<StepCounter>();
    struct Case {
        float dt;
        int frames;
        int steps;
    };
    // 1/60 s frames make 5 steps in 6 frames; a long frame is capped.
    for (const Case& c : {Case{1.0f / 60.0f, 6, 5}, Case{0.01f, 4, 2}, Case{1.0f, 1, 5}, Case{0.02f, 3, 3}}) {
        const int before = physics->StepsTaken();
        for (int i = 0; i < c.frames; ++i) physics->Advance(c.dt);
        EXPECT_EQ(physics->StepsTaken() - before, c.steps) << c.dt;
        EXPECT_EQ(counter->bodyPlaces.size(), static_cast<size_t>(physics->StepsTaken()));
    }
}

TEST_F(PhysicsWorldTest, FixedStepHookRunsBeforeTheBodiesMove) {
    SceneObject* ball = Box("Ball", {0, 10}, {1, 1});
    Body(ball, BodyKind::Dynamic);
    Collider(ball);
    auto* counter = world.CreateRoot("Counter")->AddComponent<StepCounter>();
    counter->watched = ball;
    Run(2);
    ASSERT_EQ(counter->bodyPlaces.size(), 2u);
    EXPECT_FLOAT_EQ(counter->bodyPlaces[0].y, 10.0f);
    EXPECT_LT(counter->bodyPlaces[1].y, 10.0f);
    EXPECT_GT(counter->bodyPlaces[1].y, Y(ball));
}

}  // namespace
}  // namespace platform
