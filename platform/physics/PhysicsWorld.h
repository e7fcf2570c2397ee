#pragma once

#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"

class b2World;
class b2Body;

namespace platform {

class BoxCollider;
class RigidBody;

// The scene's 2D physics. It runs fixed steps accumulated from frame time; each step calls
// the fixed-step handlers, places the bodies that follow their rects, steps the simulation,
// writes dynamic bodies back to their rects and then delivers the step's contacts.
class PhysicsWorld : public Component {
public:
    static constexpr float kFixedStep = 0.02f;

    Vec2 gravity{0.0f, -9.81f};
    int maxStepsPerFrame = 5;

    PhysicsWorld();
    ~PhysicsWorld() override;

    // The live physics world of this world's scene, if it has one.
    static PhysicsWorld* Of(const World* world);

    // Runs as many fixed steps as the accumulated time holds, up to the cap; the rest of a
    // step waits for the next frame, and time beyond the cap is dropped.
    void Advance(float dt);
    // One fixed step.
    void Step();
    int StepsTaken() const { return stepsTaken_; }

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("gravity", &T::gravity)
            .Field("maxStepsPerFrame", &T::maxStepsPerFrame)
            .Check([](const T& w, DataCheck& check) {
                if (w.maxStepsPerFrame < 1) check.Error("maxStepsPerFrame", "must be at least 1");
            });
    }

protected:
    void Awake() override;
    void Update(float dt) override;
    void OnDestroy() override;

private:
    friend class RigidBody;
    friend class BoxCollider;
    class ContactRecorder;

    enum class EventKind { ContactBegin, ContactEnd, TriggerEnter };
    struct Event {
        EventKind kind;
        Ref<BoxCollider> a;
        Ref<BoxCollider> b;
    };

    void Enlist(RigidBody& body);
    void Enlist(BoxCollider& collider);
    void Release(RigidBody& body);
    void Release(BoxCollider& collider);
    void EnlistScene();
    void Detach();

    void RunFixedStepHandlers();
    void SyncBodies();
    void ApplySettings(RigidBody& body);
    void SyncCollider(BoxCollider& collider);
    void WriteBack();
    void Deliver();
    void DeliverTo(BoxCollider& collider, EventKind kind, SceneObject& other);

    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::vector<RigidBody*> bodies_;
    std::vector<BoxCollider*> colliders_;
    std::vector<Event> events_;
    float accumulated_ = 0.0f;
    int stepsTaken_ = 0;
};

}  // namespace platform
