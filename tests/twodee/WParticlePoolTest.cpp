/*
 * Checks a pool of particle effects that are copied from a template, handed out by id and taken
 * back when they end. The fixture reads a small scene from JSON with the given configs, lays out
 * its canvas and initialises the pool; a test then calls Activate and Stop and advances frames.
 * Copies not in use are inactive objects waiting in a queue for their id. The final test needs no
 * world, because broken configs are already refused while the scene is read and resolved.
 */
#include "platform/ui/Canvas.h"
#include "src/twodee/WParticlePool.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/scene/SceneReader.h"
#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"

namespace zindle::twodee {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A starter with nothing to offer: the pool asks it for nothing.
class BareStarter : public quorvane::core::ISceneStarter {
public:
    quorvane::core::QrvEngine* Engine() const override { return nullptr; }

protected:
    quorvane::core::ISceneController* FindController(
        bool (*)(quorvane::core::ISceneController*)) const override {
        return nullptr;
    }
};

// A camera canvas of 10 units on 600 pixels holding the pool and a hidden template of an effect
// of 0.5 s at depth 3 ("puff"); the pool's configs are given.
class ParticlePool : public ::testing::Test {
protected:
    // To be called first in each fixture test, as pool_ is null until then. The configs are pasted
    // into the scene text as a JSON array, so they must be valid JSON themselves.
    void Start(const std::string& configs) {
        const platform::Json objects = platform::Json::parse(R"([
          {"name": "Camera", "components": [{"type": "Camera", "orthographicSize": 5}]},
          {"name": "Canvas", "components": [{"type": "Canvas", "renderMode": 1, "camera": "Camera"}],
           "children": [
             {"name": "Puff", "active": false, "components": [{"type": "ParticleEffect", "burst": 3, "rate": 0,
              "duration": 0.5, "lifetime": {"min": 0.5, "max": 0.5}, "maxParticles": 8}]},
             {"name": "Pool", "components": [{"type": "WParticlePool", "effectConfigs": )" +
                                                             configs + R"(}]}]}])");
        platform::RootsScope scope({}, nullptr);
        platform::ReadContext ctx("pool.json", true, &scope);
        std::vector<std::unique_ptr<platform::SceneObject>> roots;
        std::vector<platform::SceneObject*> tops;
        for (const platform::Json& object : objects) {
            // All the roots are read before any deferred reference is resolved, because the pool
            // names its template by a path from the root, "Canvas/Puff".
            roots.push_back(platform::SceneReader(ctx).ReadObject(object));
            tops.push_back(roots.back().get());
        }
        scope.SetRoots(tops);
        ctx.ResolveDeferred();
        ASSERT_TRUE(ctx.Ok()) << ctx.Errors().front();
        // The world takes ownership only now, after the references are resolved; until then the
        // roots vector keeps the objects alive for the plain pointers in tops.
        for (auto& root : roots) world_.AddRoot(std::move(root));
        world_.SetScreenSize({800, 600});
        // Needs the screen size set just before. An orthographic size of 5 is half the view's
        // height, so 600 pixels show 10 units.
        platform::LayoutRootCanvases(world_);
        // Set before InitSceneController, so the template already has its depth when the pool is
        // initialised.
        world_.FindPath("Canvas/Puff")->Transform().localZ = 3;
        pool_ = world_.FindPath("Canvas/Pool")->GetComponent<WParticlePool>();
        pool_->InitSceneController(starter_);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // The world goes first, so the pool's update sees the effects as they stand after this
            // frame.
            world_.Update(kFrame);
            pool_->UpdateSceneController(kFrame);
        }
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const platform::LogLine& line : log_.Lines()) {
            if (line.level == platform::LogLevel::Error) errors.push_back(line.text);
        }
        return errors;
    }

    // Declared first, so it captures from before the world is made until after it is destroyed.
    platform::ScopedLogCapture log_;
    platform::World world_;
    BareStarter starter_;
    // Not owned: the component belongs to an object in world_.
    WParticlePool* pool_ = nullptr;
};

constexpr const char* kGrowing =
    R"([{"effectTemplate": "Canvas/Puff", "id": "puff", "initCount": 2, "cloneWhenEmpty": true}])";
constexpr const char* kFixed = R"([{"effectTemplate": "Canvas/Puff", "id": "puff", "initCount": 2}])";

TEST_F(ParticlePool, CopiesWaitHiddenAndARequestPastThemGrowsThePoolByTheInitialCount) {
    Start(kGrowing);
    ASSERT_EQ(pool_->Objects().size(), 2u);
    for (const auto& obj : pool_->Objects()) {
        EXPECT_EQ(obj->Particle()->Object()->Parent()->Name(), "Pool");
        EXPECT_FALSE(obj->Particle()->Object()->ActiveSelf());
        EXPECT_EQ(obj->Particle()->Capacity(), 8u) << "sized before its first play";
    }
    WParticleObject* first = pool_->Activate("puff", {0, 0, 0});
    WParticleObject* second = pool_->Activate("puff", {0, 0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_TRUE(first->Particle()->Object()->ActiveSelf());
    EXPECT_TRUE(first->Particle()->IsAlive());
    // Both copies are out, so this request makes initCount new ones, 2 + 2 = 4, and takes one of
    // them.
    WParticleObject* third = pool_->Activate("puff", {0, 0, 0});
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(pool_->Objects().size(), 4u);
    EXPECT_EQ(pool_->Pool().QueuedCount("puff"), 1u) << "one of the two new copies is still waiting";
    // Names are numbered from 0 across the growth, so the copies made later continue as puff2 and
    // puff3.
    for (size_t i = 0; i < pool_->Objects().size(); ++i)
        EXPECT_EQ(pool_->Objects()[i]->Particle()->Object()->Name(), "puff" + std::to_string(i));
}

TEST_F(ParticlePool, WithoutCloningARequestPastTheCopiesGetsNone) {
    Start(kFixed);
    EXPECT_NE(pool_->Activate("puff", {0, 0, 0}), nullptr);
    EXPECT_NE(pool_->Activate("puff", {0, 0, 0}), nullptr);
    // Both copies are playing and the config does not ask for cloning, so the caller gets null and
    // must be ready for it.
    EXPECT_EQ(pool_->Activate("puff", {0, 0, 0}), nullptr);
    EXPECT_EQ(pool_->Objects().size(), 2u);
    EXPECT_TRUE(Errors().empty()) << "an exhausted id is no error";
}

TEST_F(ParticlePool, AnEffectThatStoppedByItselfIsBackInTheQueueAndStopTakesOneBackAtOnce) {
    Start(kFixed);
    WParticleObject* puff = pool_->Activate("puff", {0, 0, 0});
    pool_->Activate("puff", {0, 0, 0});
    // 20 frames are about 0.33 s, less than the particles' lifetime of 0.5 s, so both copies are
    // still out.
    Frames(20);
    EXPECT_TRUE(puff->IsPlaying());
    EXPECT_EQ(pool_->Pool().QueuedCount("puff"), 0u);
    // 45 frames in all are 0.75 s, past the lifetime. Nobody called Stop, so the pool's own update
    // must have hidden the copies and queued them again.
    Frames(25);
    EXPECT_FALSE(puff->IsPlaying()) << "all emitted, and its particles died after 0.5 s";
    EXPECT_FALSE(puff->Particle()->Object()->ActiveSelf());
    EXPECT_EQ(pool_->Pool().QueuedCount("puff"), 2u);

    WParticleObject* again = pool_->Activate("puff", {0, 0, 0});
    // Stop finds the id whatever its case, and ends the effect without waiting for its particles
    // to die, which is why IsAlive is false with no frame in between.
    pool_->Stop("PUFF");
    EXPECT_FALSE(again->IsPlaying());
    EXPECT_FALSE(again->Particle()->IsAlive());
}

TEST_F(ParticlePool, AnEffectPlaysAtTheWorldPointOfTheCameraKeepingItsDepth) {
    Start(kFixed);
    const float depth = pool_->Objects()[0]->Position().z;
    // Guards the depth check below: if the copy already lay at 9, keeping its depth could not be
    // told from taking the requested z.
    ASSERT_NE(depth, 9.0f);
    WParticleObject* puff = pool_->Activate("puff", {1.5f, -2.0f, 9.0f});
    // The queue is first in, first out, so the copy whose depth was read above is the one handed
    // out.
    ASSERT_EQ(puff, pool_->Objects()[0].get()) << "the first copy waited longest";
    const platform::Vec3 at = puff->Position();
    EXPECT_NEAR(at.x, 1.5f, 1e-4f);
    EXPECT_NEAR(at.y, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(at.z, depth);
    // Camera units: 60 pixels a unit, from the screen's centre.
    const auto* canvas = world_.FindPath("Canvas")->GetComponent<platform::Canvas>();
    const platform::Vec2 screen = canvas->WorldToScreen(at.xy());
    // 1.5 units at 60 pixels are 90 to the right of the centre at 400. Below, -2 units lower y by
    // 120 from 300, so screen y grows upwards.
    EXPECT_NEAR(screen.x, 400.0f + 90.0f, 0.01f);
    EXPECT_NEAR(screen.y, 300.0f - 120.0f, 0.01f);
}

TEST_F(ParticlePool, AnUnknownIdGetsNoneAndIsLoggedOnce) {
    Start(kFixed);
    EXPECT_EQ(pool_->Activate("sparkle", {0, 0, 0}), nullptr);
    EXPECT_EQ(pool_->Activate("sparkle", {0, 0, 0}), nullptr);
    // Two requests, one error: a caller asking every frame for a wrong id does not flood the log.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("\"sparkle\""), std::string::npos);
}

TEST(ParticlePoolData, BrokenConfigurationsAreRefusedNamingTheField) {
    struct Case {
        const char* configs;
        const char* error;
    };
    // Each entry breaks one rule and must give exactly one error. The second leaves out initCount,
    // which is therefore allowed, and its message names the later of the two entries.
    const Case cases[] = {
        {R"([{"effectTemplate": "Root/Puff", "id": "a", "initCount": -1}])",
         "effectConfigs[0].initCount: must not be negative"},
        {R"([{"effectTemplate": "Root/Puff", "id": "a"}, {"effectTemplate": "Root/Puff", "id": "a"}])",
         "effectConfigs[1].id: \"a\" is configured twice"},
        {R"([{"id": "a", "initCount": 1}])", "effectConfigs[0].effectTemplate: needs an effect to copy"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.configs);
        const platform::Json object = platform::Json::parse(
            std::string(
                R"({"name": "Root", "children": [{"name": "Puff", "components": [{"type": "ParticleEffect"}]},
                {"name": "Pool", "components": [{"type": "WParticlePool", "effectConfigs": )") +
            c.configs + "}]}]}");
        platform::RootsScope scope({}, nullptr);
        platform::ReadContext ctx("pool.json", true, &scope);
        auto root = platform::SceneReader(ctx).ReadObject(object);
        // Template paths start at the root, so it has to be registered before ResolveDeferred can
        // look up "Root/Puff".
        scope.SetRoots({root.get()});
        ctx.ResolveDeferred();
        ASSERT_EQ(ctx.Errors().size(), 1u) << ctx.Errors().front();
        // The whole text is compared: the name given to the context, the path of the object, the
        // component and then the field.
        EXPECT_EQ(ctx.Errors()[0], std::string("pool.json: Root/Pool: WParticlePool.") + c.error);
    }
}

}  // namespace
}  // namespace zindle::twodee
