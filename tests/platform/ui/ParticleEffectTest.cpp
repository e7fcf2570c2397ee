/*
 * Follows ParticleEffect through emission, movement, ageing, control of children, drawing and
 * loading. In the fixture tests Add makes an effect, the test fills in its fields, Play starts it
 * and Seconds moves the world on in fixed frames, so the counts can be worked out beforehand. The
 * drawing test renders to a headless display and samples pixels around the expected squares. The
 * data test reads JSON through SceneReader and compares the error text.
 */
#include "platform/ui/ParticleEffect.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include "platform/core/World.h"
#include "platform/render/SceneBuilder.h"
#include "platform/scene/SceneReader.h"
#include "platform/window/HeadlessDisplay.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

// Seconds counts 60 of these to the second, so the two must change together.
constexpr float kFrame = 1.0f / 60.0f;

class ParticleEffects : public ::testing::Test {
protected:
    // An effect on a new root of the world, awake; the caller sets it up before playing.
    ParticleEffect& Add(const std::string& name = "Effect") {
        return *world_.CreateRoot(name)->AddComponent<ParticleEffect>();
    }
    void Seconds(float seconds) {
        // Adding a half rounds to the nearest frame. Without it, a product such as 2.9 x 60 that
        // comes out just under 174 would lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) world_.Update(kFrame);
    }

    World world_;
};

TEST_F(ParticleEffects, AOneShotEffectEmitsItsBurstAndItsRateThenStopsByItself) {
    ParticleEffect& effect = Add();
    effect.burst = 5;
    effect.rate = 10;
    effect.duration = 1;
    // Equal bounds take the chance out of the lifetime, so the moment each particle dies is known.
    effect.lifetime = {3, 3};
    effect.Play();
    EXPECT_EQ(effect.Particles().size(), 5u) << "the burst comes with the play";
    // Half a second at 10 a second adds 5 to the burst of 5; the other half brings the total to
    // 15.
    Seconds(0.5f);
    EXPECT_EQ(effect.Particles().size(), 10u);
    Seconds(0.5f);
    EXPECT_EQ(effect.Particles().size(), 15u) << "rate x duration over the cycle";
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_TRUE(effect.IsAlive()) << "its particles still live";
    // This reaches 3.9 seconds. The burst died at 3, but the last particle, emitted near 1, lives
    // until about 4, which the next 0.2 seconds pass.
    Seconds(2.9f);
    EXPECT_TRUE(effect.IsAlive());
    Seconds(0.2f);
    EXPECT_FALSE(effect.IsAlive()) << "stopped by itself: all emitted, none alive";
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(ParticleEffects, ALoopingEffectEmitsUntilStoppedAndStopClearsAtOnce) {
    ParticleEffect& effect = Add();
    effect.looping = true;
    effect.burst = 2;
    effect.rate = 30;
    effect.duration = 0.5f;
    effect.lifetime = {0.5f, 0.5f};
    effect.Play();
    Seconds(5);
    EXPECT_TRUE(effect.IsEmitting());
    // The lifetime equals the cycle, so one burst has died by about the time the next comes: 30 x
    // 0.5 + 2 = 17. The tolerance covers births and deaths that fall on the same frame.
    EXPECT_NEAR(static_cast<double>(effect.Particles().size()), 17.0, 2.0)
        << "half a second of 30 a second, and a burst";
    effect.Stop();
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_TRUE(effect.Particles().empty());
    Seconds(1);
    EXPECT_TRUE(effect.Particles().empty());
}

TEST_F(ParticleEffects, TheBufferIsSizedOnceAndAFullOneDropsWhatItCannotHold) {
    ParticleEffect& effect = Add();
    // Nothing has set maxParticles here, so 64 is its default.
    EXPECT_EQ(effect.Capacity(), 64u) << "sized when it woke";
    SceneObject& late = *world_.CreateRoot("Late");
    // The object is switched off before the component is added, so the effect has not woken and
    // maxParticles can still decide the size of the buffer.
    late.SetActive(false);
    auto& small = *late.AddComponent<ParticleEffect>();
    small.maxParticles = 4;
    small.burst = 10;
    small.lifetime = {5, 5};
    small.rate = 0;
    small.Play();
    EXPECT_EQ(small.Capacity(), 4u) << "played before it woke: sized then";
    // The burst asks for 10, and the 6 that do not fit are dropped.
    EXPECT_EQ(small.Particles().size(), 4u);
    // Keeping the address shows that a later Play reuses the same memory, even when maxParticles
    // has been raised in between.
    const Particle* buffer = small.Particles().data();
    small.Stop();
    small.maxParticles = 100;
    small.Play();
    EXPECT_EQ(small.Capacity(), 4u);
    EXPECT_EQ(small.Particles().data(), buffer);
}

TEST_F(ParticleEffects, ParticlesLeaveAtTheirSpeedInTheirDirectionAndGravityPullsThem) {
    ParticleEffect& effect = Add();
    effect.burst = 1;
    effect.rate = 0;
    effect.lifetime = {10, 10};
    effect.speed = {100, 100};
    // Direction 0 points along positive x, so the speed and the pull of gravity can be checked on
    // separate axes.
    effect.direction = 0;
    effect.gravity = {0, -100};
    effect.Play();
    Seconds(1);
    ASSERT_EQ(effect.Particles().size(), 1u);
    const Particle& particle = effect.Particles()[0];
    EXPECT_NEAR(particle.position.x, 100.0f, 0.5f);
    // Moving in steps of 1/60 gives about 49.2 or 50.8 instead of 50, depending on whether
    // position or velocity is updated first. The tolerance allows for both.
    EXPECT_NEAR(particle.position.y, -50.0f, 1.5f) << "half of g t squared";
    EXPECT_NEAR(particle.velocity.y, -100.0f, 0.5f);

    // A cone of 90 degrees about "up": every particle leaves upwards, within 45 degrees of it.
    ParticleEffect& fan = Add("Fan");
    fan.burst = 50;
    fan.rate = 0;
    fan.lifetime = {10, 10};
    fan.speed = {10, 20};
    fan.spread = 90;
    fan.Play();
    world_.Update(kFrame);
    for (const Particle& p : fan.Particles()) {
        // At 45 degrees from "up" the two parts of the velocity are equal, so inside the cone y is
        // at least as large as the size of x. The small margin is for rounding.
        EXPECT_GE(p.velocity.y, std::abs(p.velocity.x) - 1e-3f);
        const float pace = std::hypot(p.velocity.x, p.velocity.y);
        EXPECT_GE(pace, 10.0f - 1e-3f);
        EXPECT_LT(pace, 20.0f + 1e-3f);
    }
}

TEST_F(ParticleEffects, SizeAndColourChangeOverALife) {
    ParticleEffect& effect = Add();
    effect.endSize = 0.5f;
    effect.startColor = {1, 0, 0, 1};
    effect.endColor = {0, 0, 1, 0};
    // The last three numbers are age, lifetime and starting size: 0 of 2 seconds, and 1 of 2 for
    // the particle below.
    const Particle born{{}, {}, 0.0f, 2.0f, 40.0f};
    const Particle halfway{{}, {}, 1.0f, 2.0f, 40.0f};
    EXPECT_EQ(effect.SizeOf(born), 40.0f);
    EXPECT_EQ(effect.ColorOf(born), (Color{1, 0, 0, 1}));
    // endSize is a factor on the particle's own size, not a size. Halfway it has gone from 1 to
    // 0.75, and 40 x 0.75 = 30.
    EXPECT_EQ(effect.SizeOf(halfway), 30.0f);
    // Alpha is blended like the other channels, so an end colour with alpha 0 fades the particle
    // out.
    EXPECT_EQ(effect.ColorOf(halfway), (Color{0.5f, 0, 0.5f, 0.5f}));
}

TEST_F(ParticleEffects, PlayAndStopReachTheChildrenUnlessToldNot) {
    ParticleEffect& parent = Add("Parent");
    auto& child = *parent.Object()->CreateChild("Child")->AddComponent<ParticleEffect>();
    parent.looping = child.looping = true;
    parent.Play();
    EXPECT_TRUE(child.IsEmitting());
    // The false keeps the call to this one effect; the same argument makes IsAlive below leave out
    // the children.
    parent.Stop(false);
    EXPECT_FALSE(parent.IsEmitting());
    EXPECT_FALSE(parent.IsAlive(false));
    EXPECT_TRUE(parent.IsAlive()) << "its child still plays";
    parent.Stop();
    EXPECT_FALSE(parent.IsAlive());
    // Both effects were stopped just above, so the child would emit now only if this call reached
    // it.
    parent.Play(false);
    EXPECT_FALSE(child.IsEmitting());
}

// A particle is a square of its size around its position, in the canvas's world: screen pixels
// on an overlay canvas, camera units on a camera canvas (10 units on 160 pixels: 16 a unit).
TEST(ParticleEffectDrawing, ParticlesAreDrawnInTheWorldOfTheirCanvas) {
    using namespace render_test;
    test::ScratchFolder temp;
    World world;
    auto display = OpenHeadlessDisplay(160, 160);
    ASSERT_NE(display, nullptr);
    auto* camera = world.CreateRoot("Camera")->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->background = Color::Black();
    Canvas* cameraCanvas = AddCanvas(world, "CameraCanvas", -1);
    cameraCanvas->renderMode = CanvasRenderMode::Camera;
    cameraCanvas->camera = camera;
    Canvas* overlay = AddCanvas(world, "Overlay", 0);
    world.SetScreenSize(display->ScreenSize());
    // Laid out before the effects are placed, because their world positions depend on the canvas
    // transforms set here.
    LayoutRootCanvases(world);
    // One particle with no speed stays on its object, and equal start and end colours make its age
    // irrelevant to the pixel checks.
    const auto still = [](SceneObject& object, Vec2 at, float size, Color color) {
        object.Transform().SetWorldPosition(at);
        auto* effect = object.AddComponent<ParticleEffect>();
        effect->burst = 1;
        effect->rate = 0;
        effect->speed = {0, 0};
        effect->startSize = {size, size};
        effect->startColor = effect->endColor = color;
        effect->Play();
    };
    still(*overlay->Object()->CreateChild("Red"), {40, 40}, 20, {1, 0, 0});
    // Camera canvas units are pixels, scaled into the camera's world: 16 of them make a unit.
    still(*cameraCanvas->Object()->CreateChild("Green"), {2, 2}, 16, {0, 1, 0});

    const auto shot = Shoot(*display, world, temp / "particles.png");
    ASSERT_NE(shot, nullptr);
    // The red square has side 20 around (40, 40) and so ends at 50; x = 52 is just past it.
    EXPECT_TRUE(Near(PixelUp(*shot, 40, 40), {255, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelUp(*shot, 52, 40), {0, 0, 0, 255})) << "beyond the square's half side";
    // World (2, 2) lies 2 x 16 = 32 pixels from the middle of the screen at 80, which gives 112.
    // The side of 16 reaches up to 120, so 124 is background again.
    EXPECT_TRUE(Near(PixelUp(*shot, 112, 112), {0, 255, 0, 255}));
    EXPECT_TRUE(Near(PixelUp(*shot, 112, 124), {0, 0, 0, 255}));
}

TEST(ParticleEffectData, BrokenEffectsAreRefusedNamingTheField) {
    struct Case {
        const char* fields;
        const char* error;
    };
    const Case cases[] = {
        {R"("lifetime": {"min": 2, "max": 1})", "ParticleEffect.lifetime.min: is above max"},
        {R"("maxParticles": 0)", "ParticleEffect.maxParticles: must be at least 1"},
        {R"("duration": 0)", "ParticleEffect.duration: must be above 0"},
        {R"("lifetime": {"min": 0, "max": 1})", "ParticleEffect.lifetime.min: must be above 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        const Json object = Json::parse(
            std::string(R"({"name": "Fx", "components": [{"type": "ParticleEffect", )") + c.fields + "}]}");
        // The scope starts without roots because the object does not exist until it has been read.
        // Deferred work is resolved only after SetRoots has given it a tree to look in.
        RootsScope scope({}, nullptr);
        ReadContext ctx("fx.json", true, &scope);
        auto root = SceneReader(ctx).ReadObject(object);
        scope.SetRoots({root.get()});
        ctx.ResolveDeferred();
        // One broken field must give a single message, which names the file, the object and then
        // the field.
        ASSERT_EQ(ctx.Errors().size(), 1u);
        EXPECT_EQ(ctx.Errors()[0], std::string("fx.json: Fx: ") + c.error);
    }
}

}  // namespace
}  // namespace platform
