/*
 * Drives a World by hand, frame by frame, with simulated pointers and keys. Open builds the world
 * and its pointer router, Load brings in a scene, and the gesture helpers feed input events and
 * run frames between them. RunFrame takes input before it steps the world, so an event acts within
 * the same frame. Everything but Open and Close needs an open world.
 */
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include "platform/audio/AudioDevice.h"
#include "platform/ui/Canvas.h"

namespace platform::test {

void TestWorld::Open(ISceneSource& source, Vec2 screen, AudioDevice* clock) {
    Open(source, clock);
    world_->SetScreenSize(screen);
}

void TestWorld::Open(ISceneSource& source, AudioDevice* clock) {
    // Drops the former router and world first, so Open can be called again.
    Close();
    world_ = std::make_unique<World>();
    world_->SetSceneSource(&source);
    router_ = std::make_unique<PointerRouter>(*world_);
    clock_ = clock;
}

void TestWorld::Close() {
    // The router was built on a reference to the world, so it goes first.
    router_.reset();
    world_.reset();
    clock_ = nullptr;
}

void TestWorld::Load(std::string_view scene) {
    world_->LoadScene(std::string(scene));
    // The scene name is checked only after the frame has ended. A failed ASSERT leaves just this
    // function; the caller goes on.
    world_->EndFrame();
    ASSERT_EQ(world_->ActiveSceneName(), scene);
}

void TestWorld::Step(float dt) {
    // The audio clock moves first, so the update sees sound time that already includes this frame.
    if (clock_) clock_->Advance(dt);
    world_->Update(dt);
    world_->EndFrame();
}

void TestWorld::TakeInput() {
    // Laid out before dispatch, so pointers meet objects at their current places.
    LayoutRootCanvases(*world_);
    world_->GetInput().BeginFrame();
    router_->Dispatch(world_->GetInput());
}

void TestWorld::RunFrame() {
    TakeInput();
    Step(kFrameTime);
}

void TestWorld::Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
}

void TestWorld::Seconds(float seconds) {
    // Adding 0.5 rounds to the nearest frame: a quotient of 29.9999 gives 30, not 29.
    Frames(static_cast<int>(seconds / kFrameTime + 0.5f));
}

void TestWorld::Down(Vec2 at, int pointer) {
    world_->GetInput().PointerDown(pointer, at);
    Frame();
}

void TestWorld::Move(Vec2 to, int pointer) {
    world_->GetInput().PointerMove(pointer, to);
    Frame();
}

void TestWorld::Up(Vec2 at, int pointer) {
    world_->GetInput().PointerUp(pointer, at);
    Frame();
}

void TestWorld::TapAt(Vec2 at) {
    Down(at);
    Up(at);
}

void TestWorld::Hold(Vec2 at, int frames) {
    Down(at);
    Frames(frames);
    Up(at);
}

void TestWorld::Stroke(const std::vector<Vec2>& points) {
    Down(points.front());
    // Starts at 1 because Down used the first point; the list must not be empty.
    for (size_t i = 1; i < points.size(); ++i) Move(points[i]);
    Up(points.back());
}

void TestWorld::Slide(Vec2 from, Vec2 to, int frames) {
    Down(from);
    // With 4 frames the moves land at 25, 50, 75 and 100 percent; with 0 the pointer goes straight
    // to Up.
    for (int i = 1; i <= frames; ++i) Move(from + (to - from) * (static_cast<float>(i) / frames));
    Up(to);
}

void TestWorld::DragBy(Vec2 from, Vec2 by, bool release) {
    Down(from);
    // The platform's drag begins past 10 pixels, the swipe 15 pixels further, carrying the
    // object the whole 40 pixels; the last move takes it to `by`.
    Move(from + Vec2{0, 20});
    Move(from + Vec2{0, 40});
    Move(from + by);
    // Without release the pointer stays down, so a test can look at the drag midway.
    if (release) Up(from + by);
}

void TestWorld::PressKey(std::string_view key) {
    world_->GetInput().KeyDown(key);
    // Only begins the input frame, with no dispatch or update, unlike PressAndRelease, which runs
    // frames.
    world_->GetInput().BeginFrame();
}

void TestWorld::PressAndRelease(std::string_view key) {
    world_->GetInput().KeyDown(key);
    Frame();
    world_->GetInput().KeyUp(key);
    Frame();
}

SceneObject& TestWorld::At(std::string_view path) {
    SceneObject* found = world_->FindPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
}

Vec2 TestWorld::ScreenOf(const SceneObject& object) {
    // The rectangle is read below, so pending layout is applied first.
    LayoutRootCanvases(*world_);
    const RectTransform& t = object.Transform();
    const Vec2 world = t.LocalToWorld().Apply(t.LocalRect().center());
    const Canvas* canvas = Canvas::RootOf(object);
    // Without a root canvas the world point is returned unchanged.
    return canvas ? canvas->WorldToScreen(world) : world;
}

void TestWorld::Tap(const SceneObject& object) {
    TapAt(ScreenOf(object));
}

}  // namespace platform::test
