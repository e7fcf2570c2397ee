/*
 * Runs one character's trip out of its hole and back as a chain of callbacks. The end of the
 * rising glide calls HideUnit with the stay-up delay, and the end of the falling glide calls
 * OnHidden, which frees the hole. A tap breaks that chain, scores, and falls without delay after
 * the hit chain. All movement is driven by UpdateWackaMoleUnit, and InitWackaMoleUnit has to come
 * first, since it creates the tweener and sets the owners used here.
 */
#include "src/minigame/wackamole/WackaMoleUnit.h"

#include <vector>

#include "platform/core/SceneObject.h"
#include "src/minigame/wackamole/WackaMoleController.h"
#include "src/minigame/wackamole/WackaMoleHole.h"

namespace tumblewick::wackamole {

namespace {

using quorvane::tween::CTweenMove;
using quorvane::tween::MoveData;

// Builds a one-step linear glide but does not start it: the caller attaches the completion
// callback and then calls Start.
std::unique_ptr<CTweenMove> Glide(platform::SceneObject& object, platform::Vec2 to, float seconds,
                                  float delay) {
    auto tween = std::make_unique<CTweenMove>(
        quorvane::tween::TargetType::RectTransform, object,
        std::vector<MoveData>{MoveData(to, seconds, quorvane::tween::Easing::Linear, delay)});
    return tween;
}

// Advances the tween and drops it once it has finished (its callback has run by then).
void Advance(std::unique_ptr<CTweenMove>& tween, float dt) {
    if (tween && !tween->UpdateTween(dt)) tween.reset();
}

}  // namespace

float WackaMoleUnit::Speed() const {
    return _mainController->showSpeedSecond;
}

float WackaMoleUnit::Delay() const {
    return _mainController->showDelaySecond;
}

void WackaMoleUnit::InitWackaMoleUnit(WackaMoleController& mainController, WackaMoleHole& hole, int index) {
    _mainController = &mainController;
    _moleHole = &hole;
    m_unitIndex = index;
    _tweener.emplace();
    _tweener->Add(*Object(), false);
    Object()->SetActive(false);
}

void WackaMoleUnit::UpdateWackaMoleUnit(float dt) {
    // The order lets a follow-up move in the same call: a fall started by the hit chain's callback
    // or by the end of the rise is then advanced by this same dt. With the hide glide first, it
    // would wait for the next frame.
    _tweener->Update(dt);
    Advance(_tweenShow, dt);
    Advance(_tweenHide, dt);
}

void WackaMoleUnit::ShowUnit() {
    _canTap = true;
    _isShowing = true;
    Object()->SetActive(true);
    // Marks the hole as taken, which keeps ShowRandomHoleUnit from choosing it again until
    // OnHidden clears the mark.
    _moleHole->SetUnitIsShowing(true);
    _moleHole->SetUnitOut(*this, true);
    _tweenShow = Glide(*Object(), showPosition, Speed(), 0.0f);
    // Delay is read when the rise ends, not when it starts. The unit owns the glide, so capturing
    // this is bound to the unit's own lifetime.
    _tweenShow->SetCompleteCallback([this] { HideUnit(Delay()); }).Start();
}

void WackaMoleUnit::HideUnit(float delay) {
    _tweenHide = Glide(*Object(), hidePosition, Speed(), delay);
    _tweenHide->SetCompleteCallback([this] { OnHidden(); }).Start();
}

void WackaMoleUnit::OnHidden() {
    _canTap = false;
    _isShowing = false;
    Object()->SetActive(false);
    _moleHole->SetUnitIsShowing(false);
    _moleHole->SetUnitOut(*this, false);
}

// A hit chain cut short must not call back into a later game, so it is finished here.
void WackaMoleUnit::ResetUnit() {
    _tweenShow.reset();
    _tweenHide.reset();
    _tweener->FastForward();
    Transform().anchoredPosition = hidePosition;
    _canTap = false;
    _isShowing = false;
}

void WackaMoleUnit::OnPointerClick(const platform::PointerEventData& event) {
    if (!_canTap || !_mainController->IsPlaying() || _mainController->IsPaused()) return;
    // Cleared before anything else, so a second tap during the hit chain or the fall scores
    // nothing; ShowUnit sets it again.
    _canTap = false;
    const platform::Camera* camera = _mainController->renderCamera;
    // With no render camera set, the screen position itself serves as the effect position.
    const platform::Vec2 world = camera ? camera->ScreenToWorld(event.position) : event.position;
    _mainController->OnTapMole(platform::Vec3(world, 0.0f), scorePoint, tapFx, tapSfx);
    // Dropping the rise also drops its callback, so no delayed HideUnit follows the hit. Dropping
    // a fall in progress leaves OnHidden to the fall started below.
    _tweenShow.reset();
    _tweenHide.reset();
    _moleHole->OnTapUnit(scorePoint);
    // Without a hit chain there is nothing to wait for: it falls at once.
    if (!_tweener->PlayExistingTween({HitTween}, [this] { HideUnit(0.0f); })) HideUnit(0.0f);
}

POSY_REGISTER_TYPE(WackaMoleUnit)

}  // namespace tumblewick::wackamole
