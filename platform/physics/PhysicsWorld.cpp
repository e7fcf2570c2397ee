/*
 * Keeps a Box2D world in step with the scene's rects and turns its contacts into handler calls.
 * Bodies and colliders are enlisted when the world awakes or through Enlist, and held as raw
 * pointers until Release or Detach clears the links on both sides. Enlisting a collider only lists
 * it; its shape is made or renewed by SyncCollider within a step. Contacts gather in events_ while
 * Box2D works and leave it in Deliver, after the rects hold the new positions. Detach frees the
 * Box2D world for good, after which Step and Enlist do nothing.
 */
#include "platform/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/RectTransform.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/physics/RigidBody.h"

namespace platform {

POSY_REGISTER_TYPE(PhysicsWorld)

namespace {

// Half sizes below this make no shape: the solver cannot work with a degenerate box.
constexpr float kMinHalfSize = 0.5f * b2_linearSlop;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

// Awake appends a world and Forget takes it out, so the order is that of awaking, which Of relies
// on.
std::vector<PhysicsWorld*>& LiveWorlds() {
    static std::vector<PhysicsWorld*> worlds;
    return worlds;
}

// Forgetting a world that is not listed changes nothing, so both Detach and the destructor may
// call it.
void Forget(PhysicsWorld* world) {
    auto& worlds = LiveWorlds();
    worlds.erase(std::remove(worlds.begin(), worlds.end(), world), worlds.end());
}

// Relies on SyncCollider having put the collider's address in the fixture's user data; a fixture
// made without it would give a wrong pointer here.
BoxCollider* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<BoxCollider*>(fixture->GetUserData().pointer);
}

// Turns counterclockwise for positive angles: (1, 0) by a quarter turn gives (0, 1). A negative
// angle takes a world direction into the frame of a turned body.
Vec2 Rotate(Vec2 v, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    return {c * v.x - s * v.y, s * v.x + c * v.y};
}

// Collects references before any handler is called, because a handler may change the component
// list that this loop walks.
template <class Handler>
std::vector<Ref<Component>> HandlersOn(const SceneObject& object) {
    std::vector<Ref<Component>> found;
    for (const auto& c : object.Components())
        if (dynamic_cast<Handler*>(c.get()) && c->IsActiveAndEnabled()) found.emplace_back(c.get());
    return found;
}

b2BodyType SolverType(BodyKind kind) {
    switch (kind) {
        case BodyKind::Kinematic:
            return b2_kinematicBody;
        case BodyKind::Static:
            return b2_staticBody;
        case BodyKind::Dynamic:
            break;
    }
    return b2_dynamicBody;
}

}  // namespace

// Box2D reports contacts from inside its step; they are only recorded here and delivered
// once the step is over, because handlers stop bodies and destroy objects.
class PhysicsWorld::ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<Event>& events) : events_(events) {}

    void BeginContact(b2Contact* contact) override {
        const bool trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
        Record(trigger ? EventKind::TriggerEnter : EventKind::ContactBegin, contact);
    }
    // Box2D also calls this when a touching fixture or its body is destroyed, so an end can be
    // recorded outside the solver's step, during SyncCollider or Release. Sensors report no end:
    // there is only an enter event for triggers.
    void EndContact(b2Contact* contact) override {
        if (contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor()) return;
        Record(EventKind::ContactEnd, contact);
    }

private:
    // Keeps the colliders rather than the fixtures, since a fixture may be destroyed before the
    // event is delivered.
    void Record(EventKind kind, b2Contact* contact) {
        events_.push_back({kind, ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())});
    }
    std::vector<Event>& events_;
};

// Gravity has only its default here; Awake sets the authored value. The recorder binds to events_
// before that member is constructed, which is allowed because it only keeps the reference.
PhysicsWorld::PhysicsWorld()
    : world_(std::make_unique<b2World>(b2Vec2(gravity.x, gravity.y))),
      recorder_(std::make_unique<ContactRecorder>(events_)) {
    world_->SetContactListener(recorder_.get());
}

PhysicsWorld::~PhysicsWorld() {
    Forget(this);
    // The recorder is declared after world_ and so is destroyed before it; the listener is taken
    // off first so that Box2D is not left with a dangling pointer. After Detach there is no world
    // left to tell.
    if (world_) world_->SetContactListener(nullptr);
}

// Searches from the newest, so if two physics worlds share a World the one that awoke last is
// returned.
PhysicsWorld* PhysicsWorld::Of(const World* world) {
    const auto& worlds = LiveWorlds();
    for (auto it = worlds.rbegin(); it != worlds.rend(); ++it)
        if ((*it)->GetWorld() == world) return *it;
    return nullptr;
}

void PhysicsWorld::Awake() {
    world_->SetGravity({gravity.x, gravity.y});
    LiveWorlds().push_back(this);
    // Picks up bodies and colliders that were already enabled before this world awoke. Those
    // already enlisted here are passed over by Enlist.
    EnlistScene();
}

void PhysicsWorld::Update(float dt) {
    Advance(dt);
}

void PhysicsWorld::OnDestroy() {
    Detach();
}

// With a step of 0.02, a frame of 0.05 runs two steps and keeps 0.01. With a cap of five, a frame
// of 0.25 runs five steps, leaving 0.15, of which the remainder 0.01 is kept and the rest dropped.
void PhysicsWorld::Advance(float dt) {
    // A little slack so that frame times summing to a step are not lost to rounding.
    constexpr float kSlack = 1e-5f;
    accumulated_ += dt;
    int steps = 0;
    while (accumulated_ + kSlack >= kFixedStep && steps < maxStepsPerFrame) {
        Step();
        // The slack lets a step run slightly early, which would leave a tiny negative remainder
        // without the clamp.
        accumulated_ = std::max(0.0f, accumulated_ - kFixedStep);
        ++steps;
    }
    if (accumulated_ + kSlack >= kFixedStep) accumulated_ = std::fmod(accumulated_, kFixedStep);
}

// The order matters: velocities and rects set by the fixed-step handlers count in this very step,
// and contact handlers see rects already written back. The solver runs 8 velocity and 3 position
// iterations.
void PhysicsWorld::Step() {
    if (!world_) return;
    RunFixedStepHandlers();
    SyncBodies();
    world_->Step(kFixedStep, 8, 3);
    WriteBack();
    Deliver();
    ++stepsTaken_;
}

// --- enlisting ---

void PhysicsWorld::EnlistScene() {
    World* world = GetWorld();
    if (!world) return;
    for (SceneObject* root : world->Roots()) {
        for (RigidBody* body : root->GetComponentsInChildren<RigidBody>())
            if (body->IsActiveAndEnabled()) Enlist(*body);
        for (BoxCollider* collider : root->GetComponentsInChildren<BoxCollider>())
            if (collider->IsActiveAndEnabled()) Enlist(*collider);
    }
}

// The definition leaves the body static, Box2D's default, and ApplySettings then gives it its
// kind. The rect's place is noted as last written so that the first sync does not take it for a
// move, and the pending velocity is handed to the new body.
void PhysicsWorld::Enlist(RigidBody& body) {
    if (body.world_ == this || !world_) return;
    const RectTransform& rect = body.Transform();
    b2BodyDef def;
    const Vec3 position = rect.WorldPosition();
    def.position.Set(position.x, position.y);
    def.angle = rect.WorldRotation() * kRadiansPerDegree;
    def.linearVelocity.Set(body.pendingVelocity_.x, body.pendingVelocity_.y);
    body.body_ = world_->CreateBody(&def);
    body.world_ = this;
    body.lastWrittenPosition_ = {position.x, position.y};
    body.appliedMass_ = -1.0f;
    ApplySettings(body);
    bodies_.push_back(&body);
}

void PhysicsWorld::Enlist(BoxCollider& collider) {
    if (collider.world_ == this || !world_) return;
    collider.world_ = this;
    colliders_.push_back(&collider);
}

// Destroying a Box2D body frees its fixtures, so colliders must lose their pointers to them. They
// stay enlisted, and the next sync finds them another body or makes one. The velocity is read
// while the body still exists, for Enlist to restore.
void PhysicsWorld::Release(RigidBody& body) {
    if (body.world_ != this) return;
    // The body's fixtures go with it.
    for (BoxCollider* collider : colliders_)
        if (collider->fixtureBody_ == body.body_) {
            collider->fixture_ = nullptr;
            collider->fixtureBody_ = nullptr;
        }
    body.pendingVelocity_ = body.Velocity();
    world_->DestroyBody(body.body_);
    body.body_ = nullptr;
    body.world_ = nullptr;
    bodies_.erase(std::remove(bodies_.begin(), bodies_.end(), &body), bodies_.end());
}

void PhysicsWorld::Release(BoxCollider& collider) {
    if (collider.world_ != this) return;
    // The fixture goes before the collider's own body, because destroying it needs that body
    // alive.
    if (collider.fixture_) collider.fixtureBody_->DestroyFixture(collider.fixture_);
    if (collider.ownBody_) world_->DestroyBody(collider.ownBody_);
    collider.fixture_ = nullptr;
    collider.fixtureBody_ = collider.ownBody_ = nullptr;
    collider.world_ = nullptr;
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

// Links are cleared before the Box2D world is freed with all its bodies and fixtures. A Release
// that comes later then finds world_ is no longer this one and returns without touching freed
// memory.
void PhysicsWorld::Detach() {
    Forget(this);
    for (RigidBody* body : bodies_) body->body_ = nullptr, body->world_ = nullptr;
    for (BoxCollider* collider : colliders_) {
        collider->fixture_ = nullptr;
        collider->fixtureBody_ = collider->ownBody_ = nullptr;
        collider->world_ = nullptr;
    }
    bodies_.clear();
    colliders_.clear();
    events_.clear();
    if (world_) world_->SetContactListener(nullptr);
    world_.reset();
}

// --- the step ---

void PhysicsWorld::RunFixedStepHandlers() {
    // Handlers are gathered first and called afterwards, so one that creates or destroys objects
    // does not disturb the walk. Each is checked again just before its call, as an earlier one may
    // have disabled or destroyed it.
    std::vector<Ref<Component>> handlers;
    for (SceneObject* root : GetWorld()->Roots()) {
        root->Visit([&](SceneObject& object) {
            if (object.IsDestroyed() || !object.ActiveSelf()) return false;
            for (const auto& c : object.Components())
                if (dynamic_cast<IFixedStepHandler*>(c.get())) handlers.emplace_back(c.get());
            return true;
        });
    }
    for (const Ref<Component>& ref : handlers) {
        Component* c = ref.Get();
        if (c && c->IsActiveAndEnabled() && !c->Object()->IsDestroyed())
            dynamic_cast<IFixedStepHandler*>(c)->OnFixedStep(kFixedStep);
    }
}

// Bodies are placed before colliders, whose shapes are worked out in their body's frame. For a
// dynamic body only a change of the rect's position is taken over; it keeps its own angle.
void PhysicsWorld::SyncBodies() {
    for (RigidBody* body : bodies_) {
        ApplySettings(*body);
        const RectTransform& rect = body->Transform();
        const Vec3 p = rect.WorldPosition();
        const Vec2 position{p.x, p.y};
        if (body->FollowsRect()) {
            const float angle = rect.WorldRotation() * kRadiansPerDegree;
            // The exact comparison skips SetTransform for a body that has not moved, sparing Box2D
            // the update of its fixtures.
            const b2Vec2 current = body->body_->GetPosition();
            if (current.x != position.x || current.y != position.y || body->body_->GetAngle() != angle)
                body->body_->SetTransform({position.x, position.y}, angle);
        } else if (position != body->lastWrittenPosition_) {
            // The game moved the body's rect since the last step: the body goes there.
            body->body_->SetTransform({position.x, position.y}, body->body_->GetAngle());
            // SetTransform does not wake a sleeping body, which would otherwise hang where it was
            // put.
            body->body_->SetAwake(true);
            body->lastWrittenPosition_ = position;
        }
    }
    for (BoxCollider* collider : colliders_) SyncCollider(*collider);
    // Adding or removing fixtures makes Box2D compute the mass from densities again; SyncCollider
    // marks such bodies, and their authored mass is restored here before the solver runs.
    for (RigidBody* body : bodies_)
        if (body->appliedMass_ < 0.0f) ApplySettings(*body);
}

void PhysicsWorld::SyncCollider(BoxCollider& collider) {
    // The nearest object upward with an enlisted body wins. A disabled body is not enlisted, so
    // the search passes it by and goes on to the parents.
    RigidBody* owner = nullptr;
    for (SceneObject* o = collider.Object(); o && !owner; o = o->Parent())
        for (RigidBody* body : o->GetComponents<RigidBody>())
            if (body->world_ == this) owner = body;

    const RectTransform& rect = collider.Transform();
    const Vec3 rectPosition = rect.WorldPosition();
    const float rectAngle = rect.WorldRotation() * kRadiansPerDegree;

    // A trigger that follows its rect gets a body of its own that the solver counts as
    // dynamic, since two bodies that are not dynamic never touch.
    const bool ownBody = !owner || (collider.isTrigger && owner->FollowsRect());
    if (ownBody && !collider.ownBody_) {
        b2BodyDef def;
        def.type = collider.isTrigger ? b2_dynamicBody : b2_staticBody;
        def.gravityScale = 0.0f;
        def.position.Set(rectPosition.x, rectPosition.y);
        def.angle = rectAngle;
        collider.ownBody_ = world_->CreateBody(&def);
    } else if (!ownBody && collider.ownBody_) {
        world_->DestroyBody(collider.ownBody_);
        // The fixture was freed along with its body, so its pointer must not reach the
        // DestroyFixture call further down.
        if (collider.fixtureBody_ == collider.ownBody_) {
            collider.fixture_ = nullptr;
            collider.fixtureBody_ = nullptr;
        }
        collider.ownBody_ = nullptr;
    }
    b2Body* target = ownBody ? collider.ownBody_ : owner->body_;
    if (ownBody) {
        const b2Vec2 current = target->GetPosition();
        if (current.x != rectPosition.x || current.y != rectPosition.y || target->GetAngle() != rectAngle)
            target->SetTransform({rectPosition.x, rectPosition.y}, rectAngle);
        // The solver must not carry this body away from its rect, so its velocity is cleared
        // before every step. It is kept awake because Box2D does not update contacts between
        // bodies that are asleep or static.
        if (target->GetType() == b2_dynamicBody) {
            target->SetLinearVelocity({0.0f, 0.0f});
            target->SetAwake(true);
        }
    }

    const Rect local = rect.LocalRect();
    const Vec2 size = collider.sizeFromRect ? local.size : collider.size;
    const Vec2 scale = rect.LossyScale();
    const Vec2 worldCenter = rect.LocalToWorld().Apply(local.center() + collider.offset);
    const b2Vec2 bodyPosition = target->GetPosition();
    const float bodyAngle = target->GetAngle();
    BoxCollider::Shape shape;
    // A mirrored rect has a negative scale, hence the absolute values: size 2 x 1 at scale (-3, 1)
    // gives half sizes 3 and 0.5.
    shape.halfSize = {std::abs(size.x * scale.x) * 0.5f, std::abs(size.y * scale.y) * 0.5f};
    // With the body at (5, 0) turned by 90 degrees and the box centre at (5, 2), the difference
    // (0, 2) turned back gives (2, 0) in the body's frame.
    shape.center = Rotate(worldCenter - Vec2{bodyPosition.x, bodyPosition.y}, -bodyAngle);
    shape.angle = rectAngle - bodyAngle;

    const bool hasArea = shape.halfSize.x >= kMinHalfSize && shape.halfSize.y >= kMinHalfSize;
    // An unchanged shape keeps its fixture. Making it anew each step would end its contacts and
    // begin them again, and handlers would be called every time.
    if (collider.fixture_ && collider.fixtureBody_ == target && hasArea && shape.Near(collider.shape_))
        return;
    if (collider.fixture_) {
        collider.fixtureBody_->DestroyFixture(collider.fixture_);
        collider.fixture_ = nullptr;
    }
    collider.fixtureBody_ = nullptr;
    if (hasArea) {
        b2PolygonShape box;
        box.SetAsBox(shape.halfSize.x, shape.halfSize.y, {shape.center.x, shape.center.y}, shape.angle);
        b2FixtureDef def;
        def.shape = &box;
        // The density only sets how mass is spread over a body's shapes; ApplySettings scales the
        // total to the authored mass.
        def.density = 1.0f;
        def.friction = 0.0f;
        def.isSensor = collider.isTrigger;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
        collider.fixture_ = target->CreateFixture(&def);
        collider.fixtureBody_ = target;
        collider.shape_ = shape;
    }
    if (!ownBody) owner->appliedMass_ = -1.0f;  // its shapes changed: the authored mass again
}

// The authored fields may change at any time; the body takes them before each step.
void PhysicsWorld::ApplySettings(RigidBody& body) {
    b2Body& b = *body.body_;
    // Changing the type makes Box2D recompute the mass, so the authored one is marked for setting
    // again below.
    if (b.GetType() != SolverType(body.kind)) {
        b.SetType(SolverType(body.kind));
        body.appliedMass_ = -1.0f;
    }
    if (b.GetGravityScale() != body.gravityScale) {
        b.SetGravityScale(body.gravityScale);
        b.SetAwake(true);  // asleep, it would not feel the new gravity
    }
    if (b.IsFixedRotation() != body.fixedRotation) b.SetFixedRotation(body.fixedRotation);
    if (body.kind == BodyKind::Dynamic && body.appliedMass_ != body.mass) {
        b2MassData mass;
        b.GetMassData(&mass);
        // Inertia is scaled with the mass to keep the shapes' distribution. A centred 2 x 1 box of
        // density 1 has mass 2 and inertia about 0.83; an authored mass of 6 makes that 2.5. A
        // body without shapes may have no mass to scale from and gets zero.
        mass.I = mass.mass > 0.0f ? mass.I * body.mass / mass.mass : 0.0f;
        mass.mass = body.mass;
        b.SetMassData(&mass);
        body.appliedMass_ = body.mass;
    }
}

void PhysicsWorld::WriteBack() {
    for (RigidBody* body : bodies_) {
        if (body->FollowsRect()) continue;
        RectTransform& rect = body->Transform();
        const b2Vec2 p = body->body_->GetPosition();
        rect.SetWorldPosition(Vec2{p.x, p.y});
        if (!body->fixedRotation) rect.SetWorldRotation(body->body_->GetAngle() / kRadiansPerDegree);
        // The position is read back rather than taken from the solver, since passing through the
        // parents' transforms can round it. SyncBodies compares exactly and would otherwise
        // mistake the rounding for a move by the game.
        const Vec3 written = rect.WorldPosition();
        body->lastWrittenPosition_ = {written.x, written.y};
    }
}

void PhysicsWorld::Deliver() {
    std::vector<Event> events;
    // The list is emptied before any handler runs. A handler that disables a collider can cause a
    // new end event, which then waits in events_ for the next delivery instead of growing the list
    // being walked.
    events.swap(events_);
    for (const Event& event : events) {
        BoxCollider* a = event.a.Get();
        BoxCollider* b = event.b.Get();
        // If either collider is gone by now, neither side is told.
        if (!a || !b) continue;
        SceneObject& objectA = *a->Object();
        SceneObject& objectB = *b->Object();
        DeliverTo(*a, event.kind, objectB);
        DeliverTo(*b, event.kind, objectA);
    }
}

// Tells the collider's own object first, then the object of the nearest enlisted body above it.
// When that body sits on the collider's own object, the object is listed once and its handlers are
// not called twice.
void PhysicsWorld::DeliverTo(BoxCollider& collider, EventKind kind, SceneObject& other) {
    std::vector<SceneObject*> targets{collider.Object()};
    for (SceneObject* o = collider.Object(); o; o = o->Parent()) {
        bool found = false;
        for (RigidBody* body : o->GetComponents<RigidBody>()) found = found || body->world_ == this;
        if (found) {
            if (o != collider.Object()) targets.push_back(o);
            break;
        }
    }
    for (SceneObject* target : targets) {
        std::vector<Ref<Component>> handlers;
        switch (kind) {
            case EventKind::ContactBegin:
                handlers = HandlersOn<IContactBeginHandler>(*target);
                break;
            case EventKind::ContactEnd:
                handlers = HandlersOn<IContactEndHandler>(*target);
                break;
            case EventKind::TriggerEnter:
                handlers = HandlersOn<ITriggerEnterHandler>(*target);
                break;
        }
        for (const Ref<Component>& ref : handlers) {
            // A handler may have destroyed either side, or ended the scene.
            Component* c = ref.Get();
            if (!c || target->IsDestroyed() || other.IsDestroyed() || !c->IsActiveAndEnabled()) continue;
            // The casts cannot give null here, because the handlers were picked by the same
            // interface for the same kind.
            switch (kind) {
                case EventKind::ContactBegin:
                    dynamic_cast<IContactBeginHandler*>(c)->OnContactBegin(other);
                    break;
                case EventKind::ContactEnd:
                    dynamic_cast<IContactEndHandler*>(c)->OnContactEnd(other);
                    break;
                case EventKind::TriggerEnter:
                    dynamic_cast<ITriggerEnterHandler*>(c)->OnTriggerEnter(other);
                    break;
            }
        }
    }
}

}  // namespace platform
