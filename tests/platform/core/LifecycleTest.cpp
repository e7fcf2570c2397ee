/*
 * Fixes the order in which a world delivers lifecycle steps to components through loads,
 * activation, destruction, pause and shutdown. Each test puts probes on objects, drives the world
 * by hand and compares the recorded trace as a whole, so an extra step fails it as much as a
 * missing one. Update starts a component before updating it for the first time, while EndFrame
 * frees destroyed objects and carries out a requested load. Clearing the trace between stages
 * keeps earlier steps out of the next comparison.
 */
#include <gtest/gtest.h>

#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "tests/platform/core/Probe.h"

namespace platform::core_test {
namespace {

constexpr float kDt = 1.0f / 60.0f;

TEST(Lifecycle, SceneChangeRunsCreationThenLoadedThenStartAndDefersTheLoadToTheEndOfTheFrame) {
    Trace trace;
    TestScenes scenes;
    World world;
    world.SetSceneSource(&scenes);
    TraceSceneNotifications(world, trace);

    bool askForSecond = false;
    // Both are set by the builder of First, so they stay null until the first EndFrame has run it.
    Probe* r = nullptr;
    SceneObject* q = nullptr;
    scenes.Add("First", 0, [&] {
        std::vector<std::unique_ptr<SceneObject>> roots;
        auto p = std::make_unique<SceneObject>("P");
        p->AddComponent<Probe>("p", trace);
        q = p->CreateChild("Q");
        q->AddComponent<Probe>("q1", trace)->onStep = [&](std::string_view step) {
            if (step == "Update" && askForSecond) world.LoadScene("Second");
        };
        q->AddComponent<Probe>("q2", trace);
        roots.push_back(std::move(p));
        roots.push_back(std::make_unique<SceneObject>("R"));
        r = roots.back()->AddComponent<Probe>("r", trace);
        roots.push_back(std::make_unique<SceneObject>("Sleeper"));
        roots.back()->SetActive(false);
        roots.back()->AddComponent<Probe>("s", trace);
        return roots;
    });
    scenes.Add("Second", 1, [&] {
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(std::make_unique<SceneObject>("N"));
        roots.back()->AddComponent<Probe>("n", trace);
        return roots;
    });

    // The very first scene gets its scene-loaded notification too.
    world.LoadScene("First");
    // LoadScene just records the request; building and waking wait for EndFrame.
    EXPECT_TRUE(trace.empty());
    world.EndFrame();
    // A component gets Awake and OnEnable together before the next one has its turn, but Start
    // waits until the whole scene is awake and both notifications are out. The name before > is
    // empty because no scene came before, and s is missing because Sleeper is inactive.
    EXPECT_EQ(trace, (Trace{"p:Awake", "p:OnEnable", "q1:Awake", "q1:OnEnable", "q2:Awake", "q2:OnEnable",
                            "r:Awake", "r:OnEnable", "changed:>First", "loaded:0", "p:Start", "q1:Start",
                            "q2:Start", "r:Start"}));

    trace.clear();
    world.Update(kDt);
    EXPECT_EQ(trace, (Trace{"p:Update", "q1:Update", "q2:Update", "r:Update"}));

    // q1 asks for the load in the middle of the updates: the rest of the frame still runs in the old scene.
    const Ref<Probe> rRef(r);
    const Ref<SceneObject> qRef(q);
    askForSecond = true;
    trace.clear();
    world.Update(kDt);
    EXPECT_EQ(trace, (Trace{"p:Update", "q1:Update", "q2:Update", "r:Update"}));
    EXPECT_EQ(world.ActiveSceneName(), "First");
    EXPECT_TRUE(world.HasPendingLoad());

    trace.clear();
    world.EndFrame();
    // The unload goes root by root: the whole P tree is disabled, then destroyed, before R is
    // touched. The probe s never woke, so it gets neither OnDisable nor OnDestroy.
    EXPECT_EQ(trace, (Trace{"p:OnDisable", "q1:OnDisable", "q2:OnDisable", "p:OnDestroy", "q1:OnDestroy",
                            "q2:OnDestroy", "r:OnDisable", "r:OnDestroy", "n:Awake", "n:OnEnable",
                            "changed:First>Second", "loaded:1", "n:Start"}));
    EXPECT_EQ(world.ActiveSceneName(), "Second");
    EXPECT_EQ(world.ActiveSceneIndex(), 1);
    // Handles into the unloaded scene answer none; they never read the freed objects.
    EXPECT_EQ(rRef.Get(), nullptr);
    EXPECT_FALSE(qRef);
}

TEST(Lifecycle, AnInactiveObjectWakesOnlyWhenFirstActivatedAndStartsBeforeItsFirstUpdate) {
    Trace trace;
    World world;
    SceneObject* holder = world.CreateRoot("Holder");
    holder->SetActive(false);
    SceneObject* child = holder->CreateChild("Child");
    // Child's own flag was never turned off; the inactive holder above it is what keeps the probe
    // asleep, through the Update below too.
    child->AddComponent<Probe>("c", trace);
    world.Update(kDt);
    EXPECT_TRUE(trace.empty());

    holder->SetActive(true);
    EXPECT_EQ(trace, (Trace{"c:Awake", "c:OnEnable"}));
    world.Update(kDt);
    EXPECT_EQ(trace, (Trace{"c:Awake", "c:OnEnable", "c:Start", "c:Update"}));

    trace.clear();
    holder->SetActive(false);
    world.Update(kDt);
    holder->SetActive(true);
    world.Update(kDt);
    // Awake and Start are not repeated, so the second activation brings OnEnable alone. The single
    // c:Update comes from the second of the two updates, as the first ran while the holder was
    // off.
    EXPECT_EQ(trace, (Trace{"c:OnDisable", "c:OnEnable", "c:Update"}));
}

TEST(Lifecycle, DestroyStopsUpdatesAtOnceAndFreesAtTheEndOfTheFrame) {
    Trace trace;
    World world;
    // Made before Doomed, so its probe updates first and the destroy lands before d and c have had
    // their turn in that frame.
    SceneObject* first = world.CreateRoot("First");
    SceneObject* doomed = world.CreateRoot("Doomed");
    auto* doomedProbe = doomed->AddComponent<Probe>("d", trace);
    doomed->CreateChild("Child")->AddComponent<Probe>("c", trace);
    bool destroyNow = false;
    first->AddComponent<Probe>("f", trace)->onStep = [&](std::string_view step) {
        if (step == "Update" && destroyNow) doomed->Destroy();
    };
    // Uses up the Start steps, which leaves plain updates for the next trace.
    world.Update(kDt);

    const Ref<Probe> handle(doomedProbe);
    destroyNow = true;
    trace.clear();
    world.Update(kDt);
    // Destroy disables the whole subtree within the call and drops it from the update in progress,
    // while OnDestroy waits for EndFrame.
    EXPECT_EQ(trace, (Trace{"f:Update", "d:OnDisable", "c:OnDisable"}));
    EXPECT_TRUE(doomed->IsDestroyed());
    EXPECT_EQ(world.Find("Child"), nullptr);
    EXPECT_EQ(handle.Get(), doomedProbe);  // still there until the frame ends

    destroyNow = false;
    trace.clear();
    world.EndFrame();
    EXPECT_EQ(trace, (Trace{"d:OnDestroy", "c:OnDestroy"}));
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(world.Roots(), std::vector<SceneObject*>{first});
}

TEST(Lifecycle, PauseAndResumeReachActiveComponentsOncePerChange) {
    Trace trace;
    World world;
    world.CreateRoot("Awake")->AddComponent<Probe>("a", trace);
    SceneObject* sleeping = world.CreateRoot("Sleeping");
    sleeping->SetActive(false);
    sleeping->AddComponent<Probe>("s", trace);
    trace.clear();

    world.SetPaused(true);
    world.SetPaused(true);
    EXPECT_TRUE(world.Paused());
    world.SetPaused(false);
    // The repeated SetPaused(true) changes nothing and sends nothing. No Update has run, so the
    // probe hears of the pause before it has had its Start.
    EXPECT_EQ(trace, (Trace{"a:Pause", "a:Resume"}));
}

TEST(Lifecycle, ShutdownDestroysTheSceneThenWhatWasKeptAcrossLoads) {
    Trace trace;
    World world;
    // Made first but expected last: what is kept across loads goes after the scene's own objects,
    // whatever the order of creation.
    SceneObject* engine = world.CreateRoot("Engine");
    auto* engineProbe = engine->AddComponent<Probe>("e", trace);
    world.DontDestroyOnLoad(*engine);
    world.CreateRoot("Stage")->AddComponent<Probe>("s", trace);
    world.CreateRoot("Unwoken")->SetActive(false);
    world.FindPath("Unwoken")->AddComponent<Probe>("u", trace);
    const Ref<Probe> handle(engineProbe);

    trace.clear();
    world.Shutdown();
    // The probe u is missing because it sat on an inactive object and never woke.
    EXPECT_EQ(trace, (Trace{"s:OnDisable", "s:OnDestroy", "e:OnDisable", "e:OnDestroy"}));
    EXPECT_FALSE(handle);
    EXPECT_TRUE(world.Roots().empty());
}

TEST(Lifecycle, ADestroyStepMaySpawnAndMoveObjectsWhileEverythingGoes) {
    Trace trace;
    World world;
    SceneObject* first = world.CreateRoot("First");
    SceneObject* kid = first->CreateChild("Kid");
    // Added before f, yet f's steps come first in the trace: parents go before children, whatever
    // the order of adding.
    kid->AddComponent<Probe>("k", trace);
    SceneObject* second = world.CreateRoot("Second");
    second->AddComponent<Probe>("s", trace);
    // While the roots are being gone through: one more root, and a child moved under a root still to go.
    first->AddComponent<Probe>("f", trace)->onStep = [&](std::string_view step) {
        // The callback also runs for OnDisable, so this holds the changes back until the destroy
        // step.
        if (step != "OnDestroy") return;
        world.CreateRoot("Spawned");
        kid->SetParent(second, false);
    };

    trace.clear();
    world.Shutdown();
    // k gets its OnDestroy once, along with First's tree, although f's step asked to move it under
    // Second. Spawned has no component and leaves no trace; its part is to change the roots while
    // they are being walked.
    EXPECT_EQ(trace, (Trace{"f:OnDisable", "k:OnDisable", "f:OnDestroy", "k:OnDestroy", "s:OnDisable",
                            "s:OnDestroy"}));
}

}  // namespace
}  // namespace platform::core_test
