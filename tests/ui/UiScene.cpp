/*
 * Builds object trees from JSON under the test canvas and turns object paths into screen points,
 * so that a test can press things by name. Loading goes in a fixed order: read, resolve
 * references, report errors, attach.
 */
#include "tests/ui/UiScene.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/scene/SceneReader.h"

namespace quorvane::ui::test {

platform::SceneObject& UiScene::Load(const platform::Json& tree) {
    platform::RootsScope scope({}, nullptr);
    platform::ReadContext ctx("snippet", true, &scope);
    std::unique_ptr<platform::SceneObject> root = platform::SceneReader(ctx).ReadObject(tree);
    // The root exists only once ReadObject has returned, so the scope starts empty and is given it
    // here, before ResolveDeferred looks up paths from it.
    scope.SetRoots({root.get()});
    ctx.ResolveDeferred();
    for (const std::string& error : ctx.Errors()) ADD_FAILURE() << error;
    return *canvas->AddChild(std::move(root));
}

platform::SceneObject& UiScene::Get(std::string_view path) {
    platform::SceneObject* object = canvas->FindChild(path);
    EXPECT_NE(object, nullptr) << path;
    return *object;
}

Vec2 UiScene::CentreOf(std::string_view path) {
    const platform::RectTransform& t = Get(path).Transform();
    return t.LocalToWorld().Apply(t.LocalRect().center());
}

void UiScene::Tap(std::string_view path) {
    const Vec2 at = CentreOf(path);
    Down(at);
    Up(at);
}

void UiScene::Run(float seconds) {
    // Rounds to the nearest whole frame; plain truncation would lose a frame when the division
    // lands just below a whole number.
    Frames(static_cast<int>(std::lround(seconds / kFrameTime)));
}

}  // namespace quorvane::ui::test
