#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/World.h"
#include "platform/input/PointerRouter.h"
#include "platform/math/Vector.h"

namespace platform {
class AudioDevice;
}  // namespace platform

namespace platform::test {

// The part every played test world shares: a world over a scene source with the program's pointer
// router, stepped in fixed 1/60 s frames the way the program steps it, and a finger that presses,
// moves, taps and drags through the real pointer path. Fixtures derive from it and keep only what
// is their own (their content, their systems, their questions about the game).
class TestWorld {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // A fixture whose world uses the fixture's own members (a catalog, a sound device) closes it in
    // its own destructor, before they go.
    virtual ~TestWorld() { Close(); }

    // One frame as the program runs it (RunFrame); every helper below steps through it.
    void Frame() { RunFrame(); }
    void Frames(int count);
    // Frames of kFrameTime until about `seconds` have passed.
    void Seconds(float seconds);

    // A finger (pointer 0 unless told) going down, moving or lifting at a screen point, then a frame.
    void Down(Vec2 at, int pointer = 0);
    void Move(Vec2 to, int pointer = 0);
    void Up(Vec2 at, int pointer = 0);
    // Down and up on the same point, a frame each.
    void TapAt(Vec2 at);
    // Down, `frames` frames held, then up.
    void Hold(Vec2 at, int frames);
    // Down at the first point, a move to each following one, up at the last.
    void Stroke(const std::vector<Vec2>& points);
    // Down at `from`, `frames` even steps to `to`, up there.
    void Slide(Vec2 from, Vec2 to, int frames);
    // A drag that moves what it holds by `by`, released there unless told otherwise. The finger goes
    // 40 pixels up first, so the platform's drag and a swipe both start whatever `by` is.
    void DragBy(Vec2 from, Vec2 by, bool release = true);
    // The key goes down in the frame that follows.
    void PressKey(std::string_view key);
    // The key down for a frame, then up for a frame.
    void PressAndRelease(std::string_view key);

    // The object at this path from a scene root; a failure when there is none.
    SceneObject& At(std::string_view path);
    // Where the centre of the object's rectangle is on the screen, the root canvases laid out first.
    Vec2 ScreenOf(const SceneObject& object);
    // Down and up on the object's centre, a frame each.
    void Tap(const SceneObject& object);

protected:
    // A fresh world over the scenes of `source` (of that screen size, or the world's own), its router,
    // and the sound device whose clock the frames advance (none: no clock); the world before ends first.
    void Open(ISceneSource& source, Vec2 screen, AudioDevice* clock = nullptr);
    void Open(ISceneSource& source, AudioDevice* clock = nullptr);
    // The router, then the world, end; the source and the device may go after this.
    void Close();
    // Loads the scene as a scene change does, at the end of a frame; a failure when it is not the
    // active scene after.
    void Load(std::string_view scene);
    // The world's own step, without input: the device's clock, the update, the end of the frame.
    void Step(float dt = kFrameTime);
    // The frame's input taken: root canvases laid out, input begun, pointer events routed.
    void TakeInput();
    // What one frame does: TakeInput, then Step. Fixtures that watch or hold back frames extend it.
    virtual void RunFrame();

    std::unique_ptr<World> world_;
    std::unique_ptr<PointerRouter> router_;
    AudioDevice* clock_ = nullptr;
};

}  // namespace platform::test
