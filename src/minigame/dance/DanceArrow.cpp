/*
 * Carries one pooled arrow through its trips along the track. Init remembers the starting place
 * once, OnRelease builds each entry from it, and Move shifts the arrow until the controller
 * retains it. The entry time taken at release drives the score, while the camera's view decides
 * where the arrow enters and when it has left.
 */
#include "src/minigame/dance/DanceArrow.h"

#include <algorithm>
#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Clock.h"
#include "platform/ui/Camera.h"
#include "src/minigame/dance/DanceController.h"
#include "src/util/RandomPick.h"

namespace tumblewick::posyvale {

void DanceArrow::CheckArrow(const DanceArrow& c, platform::DataCheck& check) {
    if (c.models.empty()) check.Error("models", "lists no direction for the arrow to show");
    if (!c.Object()->GetComponent<platform::Image>())
        check.Error("models", "the arrow's own object needs the Image its models are shown in");
}

void DanceArrow::Init(DanceController& controller) {
    _gc = &controller;
    _img = Object()->GetComponent<platform::Image>();
    // Read before any release has moved the arrow, since every later entry is measured from this
    // place.
    _initPos = Transform().anchoredPosition;
    _scoreDec = 0.0;
    _random = quorvane::util::GetRandom();
    Object()->SetActive(false);
}

void DanceArrow::SetCurModel(const Model& model) {
    _model = model;
    if (_img) _img->sprite = model.sprite;
}

void DanceArrow::OnRelease(int offsetY) {
    if (!models.empty())
        SetCurModel(models[static_cast<size_t>(_random.Next(0, static_cast<int>(models.size())))]);
    platform::RectTransform& rt = Transform();
    // Starting again from the stored place keeps lane offsets from adding up over reuses: with a
    // height of 120, lane 2 is always 240 below it.
    rt.anchoredPosition = _initPos;
    rt.anchoredPosition.y -= static_cast<float>(offsetY) * rt.Size().y;
    // Its left edge just past the right edge of what the camera shows, whatever the screen's shape.
    if (const platform::Camera* camera = _gc ? _gc->renderCamera : nullptr) {
        const float rightEdge = camera->ViewportToWorld({1.0f, 1.0f}).x;
        float left = rt.WorldPosition().x;
        // The smallest corner x is the left edge whatever the pivot. With the position at 50, that
        // edge at 20 and the right edge at 500, the arrow moves to 530, which puts its left edge
        // at 500.
        for (const platform::Vec2 corner : rt.WorldCorners()) left = std::min(left, corner.x);
        const platform::Vec3 at = rt.WorldPosition();
        rt.SetWorldPosition(platform::Vec3(at.x + rightEdge - left, at.y, at.z));
    }
    Object()->SetActive(true);
    _scoreDec = platform::RealtimeSinceStartup();
}

void DanceArrow::OnRetain(bool) {
    Object()->SetActive(false);
    _scoreDec = 0.0;
}

void DanceArrow::Move(float delta) {
    Transform().anchoredPosition.x -= delta;
}

int DanceArrow::CurrentScore() const {
    // The cast drops fractions, so 1.9 s still gives 100, 2.0 to 2.9 s give 80, and from 9 s on
    // the score stays at 10.
    const int seconds = static_cast<int>(platform::RealtimeSinceStartup() - _scoreDec);
    if (seconds < FullScoreSeconds) return MaxScore;
    return std::max(MaxScore - ScoreLostPerSecond * seconds, MinScore);
}

int DanceArrow::CornersOnScreen() const {
    const platform::Camera* camera = _gc ? _gc->renderCamera : nullptr;
    const platform::World* world = GetWorld();
    if (!camera || !world) return 0;
    const platform::Vec2 screen = world->ScreenSize();
    int inside = 0;
    for (const platform::Vec2 corner : Transform().WorldCorners()) {
        const platform::Vec2 p = camera->WorldToScreen(corner);
        if (p.x >= 0.0f && p.y >= 0.0f && p.x <= screen.x && p.y <= screen.y) ++inside;
    }
    return inside;
}

bool DanceArrow::IsFullyInScreen() const {
    return CornersOnScreen() == 4;
}

bool DanceArrow::IsOutOfScreen() const {
    // Having no corner on the screen is not enough, as that is also true of an arrow beyond the
    // right edge; the sign of x tells the two apart.
    return Transform().anchoredPosition.x < 0.0f && CornersOnScreen() == 0;
}

namespace {
// Named after its arrow: a bare "Model" would be taken by the first other class of that name.
[[maybe_unused]] const platform::TypeInfo& posy_registered_DanceArrowModel =
    platform::TypeRegistry::Instance().Register<DanceArrow::Model>("DanceArrowModel");
}  // namespace

POSY_REGISTER_TYPE(DanceArrow)

}  // namespace tumblewick::posyvale
