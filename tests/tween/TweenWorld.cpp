/*
 * Builds scene objects for the tween tests, from code or JSON, and steps their world while adding
 * up the elapsed time.
 */
#include "tests/tween/TweenWorld.h"

#include <gtest/gtest.h>

#include "platform/scene/SceneReader.h"

namespace quorvane::tween::test {

platform::SceneObject& TweenWorld::AddObject(std::string name) {
    return *m_world.CreateRoot(std::move(name));
}

platform::SceneObject& TweenWorld::Load(const platform::Json& object) {
    platform::RootsScope scope({}, nullptr);
    platform::ReadContext ctx("snippet", true, &scope);
    std::unique_ptr<platform::SceneObject> root = platform::SceneReader(ctx).ReadObject(object);
    // The roots must be known before ResolveDeferred, which settles what reading had to put off.
    scope.SetRoots({root.get()});
    ctx.ResolveDeferred();
    for (const std::string& error : ctx.Errors()) ADD_FAILURE() << error;
    return *m_world.AddRoot(std::move(root));
}

void TweenWorld::Frame(float dt) {
    m_world.Update(dt);
    m_world.EndFrame();
    m_elapsed += dt;
}

void TweenWorld::Run(float seconds) {
    // The loop's half frame of slack keeps rounding in m_elapsed from adding a frame.
    const float until = m_elapsed + seconds;
    while (m_elapsed + kFrame / 2 < until) Frame();
}

}  // namespace quorvane::tween::test
