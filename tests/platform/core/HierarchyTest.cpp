/*
 * Pins down how components and objects are found in a scene tree, and what survives a scene
 * change. Component lookups search one object or its subtree, name lookups search a world from its
 * roots, and both take the first match depth first. Subtree lookups leave out inactive objects
 * unless asked, name lookups include them, and destroyed objects drop out of both at once. The
 * scene test records lifecycle steps and scene notifications in one trace, so that their order can
 * be compared as a list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "tests/platform/core/Probe.h"

namespace platform::core_test {
namespace {

// Not derived from Component, so a lookup by this type has to match what a component implements
// beside its base class.
class ITagged {
public:
    virtual ~ITagged() = default;
    virtual const std::string& Tag() const = 0;
};

class Tagged : public Component, public ITagged {
public:
    explicit Tagged(std::string tag) : tag_(std::move(tag)) {}
    const std::string& Tag() const override { return tag_; }

private:
    std::string tag_;
};

class SpecialTagged : public Tagged {
public:
    using Tagged::Tagged;
};

class Plain : public Component {};

// Joins the tags with single spaces in the order found. An empty list gives an empty string, which
// the cases below use for nothing found.
template <class T>
std::string Tags(const std::vector<T*>& found) {
    std::string tags;
    for (const T* t : found) tags += (tags.empty() ? "" : " ") + t->Tag();
    return tags;
}

TEST(Hierarchy, GetComponentFindsTheFirstMatchByClassOrInterfaceInAuthoringOrder) {
    SceneObject o("O");
    auto* plain = o.AddComponent<Plain>();
    auto* special = o.AddComponent<SpecialTagged>("special");
    auto* tagged = o.AddComponent<Tagged>("tagged");

    ASSERT_EQ(o.Components().size(), 3u);
    EXPECT_EQ(o.Components()[0].get(), plain);
    EXPECT_EQ(o.Components()[2].get(), tagged);
    EXPECT_EQ(o.GetComponent<Plain>(), plain);
    EXPECT_EQ(o.GetComponent<Tagged>(), special);  // a subclass counts as its base
    EXPECT_EQ(o.GetComponent<ITagged>(), special);
    // Asked of a component, the lookup searches the object that holds it, so the answer here is a
    // sibling.
    EXPECT_EQ(tagged->GetComponent<SpecialTagged>(), special);
    EXPECT_EQ(Tags(o.GetComponents<ITagged>()), "special tagged");
    EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
}

TEST(Hierarchy, ComponentsInChildrenGoDepthFirstParentBeforeChildren) {
    // A[a] ─ B[b1 b2] ─ C (inactive)[c] ─ D[d]
    //      │          └ F[f]
    //      └ E[e]
    SceneObject a("A");
    a.AddComponent<Tagged>("a");
    SceneObject* b = a.CreateChild("B");
    b->AddComponent<Tagged>("b1");
    b->AddComponent<SpecialTagged>("b2");
    SceneObject* c = b->CreateChild("C");
    c->SetActive(false);
    c->AddComponent<Tagged>("c");
    SceneObject* d = c->CreateChild("D");
    d->AddComponent<Tagged>("d");
    SceneObject* f = b->CreateChild("F");
    f->AddComponent<Tagged>("f");
    // E is B's sibling and made last, so e comes after everything under B, f included.
    a.CreateChild("E")->AddComponent<Tagged>("e");

    struct Case {
        SceneObject* from;
        bool includeInactive;
        const char* tags;
    };
    // An inactive object takes its subtree with it: D is active itself but sits under C, so d
    // turns up just when inactive ones are included, even if the search starts at D.
    for (const Case& k : {Case{&a, false, "a b1 b2 f e"}, Case{&a, true, "a b1 b2 c d f e"},
                          Case{c, false, ""}, Case{c, true, "c d"}, Case{d, false, ""}, Case{d, true, "d"}}) {
        SCOPED_TRACE(k.from->Name() + (k.includeInactive ? " with inactive" : " active only"));
        const std::string tags = k.tags;
        EXPECT_EQ(Tags(k.from->GetComponentsInChildren<ITagged>(k.includeInactive)), tags);
        const ITagged* first = k.from->GetComponentInChildren<ITagged>(k.includeInactive);
        // With a single tag, find returns npos and substr keeps the whole string. With no tags
        // both sides are empty, which stands for a null result.
        EXPECT_EQ(first ? first->Tag() : "", tags.substr(0, tags.find(' ')));  // the first of them
    }
    EXPECT_EQ(Tags(a.GetComponentsInChildren<SpecialTagged>(true)), "b2");

    // A destroyed object is gone from lookups at once, inactive ones included.
    f->Destroy();
    EXPECT_EQ(Tags(a.GetComponentsInChildren<ITagged>(true)), "a b1 b2 c d e");
    EXPECT_EQ(f->GetComponentInChildren<ITagged>(true), nullptr);
    EXPECT_EQ(b->FindChild("F"), nullptr);
}

TEST(Hierarchy, ComponentAddedToALiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    // Declared before the world, so that it outlives the probes, which hold a reference to it.
    Trace trace;
    World world;
    SceneObject* live = world.CreateRoot("Live");
    SceneObject* hidden = world.CreateRoot("Hidden");
    hidden->SetActive(false);

    live->AddComponent<Probe>("late", trace);
    hidden->AddComponent<Probe>("hidden", trace);
    // Both steps ran inside AddComponent. The hidden probe got none, and since the trace is not
    // cleared, the check after Update shows that it is still silent.
    EXPECT_EQ(trace, (Trace{"late:Awake", "late:OnEnable"}));
    world.Update(1.0f / 60.0f);
    EXPECT_EQ(trace, (Trace{"late:Awake", "late:OnEnable", "late:Start", "late:Update"}));
}

TEST(Hierarchy, FindGoesDepthFirstOverLiveObjectsAndFindPathWalksNamesFromARoot) {
    World world;
    SceneObject* canvas = world.CreateRoot("Canvas");
    SceneObject* menu = canvas->CreateChild("Menu");
    menu->SetActive(false);  // inactive objects are found too
    SceneObject* deepLabel = menu->CreateChild("Play")->CreateChild("Label");
    SceneObject* label = canvas->CreateChild("Label");
    SceneObject* engine = world.CreateRoot("Engine");

    struct Case {
        const char* query;
        bool isPath;
        SceneObject* expected;
    };
    // The Label under Menu/Play wins over Canvas's own, because Menu is the earlier child and its
    // subtree is searched first. A path has to begin at a root, so Menu/Play is not found although
    // both objects exist.
    for (const Case& k : {Case{"Label", false, deepLabel}, Case{"Engine", false, engine},
                          Case{"Nope", false, nullptr}, Case{"Canvas/Label", true, label},
                          Case{"Canvas/Menu/Play/Label", true, deepLabel}, Case{"Canvas", true, canvas},
                          Case{"Menu/Play", true, nullptr}, Case{"Canvas/Menu/Nope", true, nullptr}}) {
        EXPECT_EQ(k.isPath ? world.FindPath(k.query) : world.Find(k.query), k.expected) << k.query;
    }
    deepLabel->Destroy();
    EXPECT_EQ(world.Find("Label"), label);
    EXPECT_EQ(world.FindPath("Canvas/Menu/Play/Label"), nullptr);
}

TEST(Hierarchy, DontDestroyOnLoadKeepsTheWholeRootAcrossLoadsAndTheRestGoes) {
    Trace trace;
    TestScenes scenes;
    World world;
    world.SetSceneSource(&scenes);
    TraceSceneNotifications(world, trace);
    // Filled in by the Boot builder, which runs when EndFrame carries out the load; null until
    // then.
    SceneObject* systems = nullptr;
    SceneObject* stage = nullptr;
    scenes.Add("Boot", 2, [&] {
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(std::make_unique<SceneObject>("Engine"));
        systems = roots.back()->CreateChild("Systems");
        // Marking a child keeps its root, as the engine object's children go with it.
        systems->AddComponent<Probe>("sys", trace)->onStep = [&](std::string_view step) {
            // The probe is built outside the world and wakes when the scene is loaded. By then
            // onStep is set, so the Awake step can be caught here.
            if (step == "Awake") world.DontDestroyOnLoad(*systems);
        };
        roots.push_back(std::make_unique<SceneObject>("Stage"));
        stage = roots.back().get();
        stage->AddComponent<Probe>("stage", trace);
        return roots;
    });
    scenes.Add("Menu", 0, [&] {
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(std::make_unique<SceneObject>("Menu"));
        roots.back()->AddComponent<Probe>("menu", trace);
        return roots;
    });

    world.LoadScene("Boot");
    world.EndFrame();
    world.Update(1.0f / 60.0f);
    // Taken while the object is alive: after the next load the plain pointer dangles, and the
    // handle is how the test sees that the object has gone.
    const Ref<SceneObject> stageRef(stage);
    EXPECT_TRUE(world.IsPersistent(*systems));
    EXPECT_FALSE(world.IsPersistent(*stage));

    trace.clear();
    world.LoadScene("Menu");
    world.EndFrame();
    // The old scene is taken down before the new one wakes, then come the change, the load with
    // Menu's build index 0, and Start. No sys step appears, as the kept root is neither disabled
    // nor woken again.
    EXPECT_EQ(trace, (Trace{"stage:OnDisable", "stage:OnDestroy", "menu:Awake", "menu:OnEnable",
                            "changed:Boot>Menu", "loaded:0", "menu:Start"}));
    EXPECT_FALSE(stageRef);
    EXPECT_EQ(world.FindPath("Engine/Systems"), systems);
    ASSERT_EQ(world.Roots().size(), 2u);
    EXPECT_EQ(world.Roots()[0]->Name(), "Engine");
    EXPECT_EQ(world.Roots()[1]->Name(), "Menu");

    // Reloading the scene replaces its objects; the kept ones see only the notifications.
    SceneObject* oldMenu = world.Find("Menu");
    const Ref<SceneObject> oldMenuRef(oldMenu);
    trace.clear();
    world.LoadScene("Menu");
    world.EndFrame();
    // Loading the active scene by its own name is still a full load, reported as a change from
    // Menu to Menu.
    EXPECT_EQ(trace, (Trace{"menu:OnDisable", "menu:OnDestroy", "menu:Awake", "menu:OnEnable",
                            "changed:Menu>Menu", "loaded:0", "menu:Start"}));
    EXPECT_FALSE(oldMenuRef);
    EXPECT_EQ(world.FindPath("Engine/Systems"), systems);
}

}  // namespace
}  // namespace platform::core_test
