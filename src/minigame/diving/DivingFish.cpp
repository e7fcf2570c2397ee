/*
 * Decides by the start of the other object's name what a touch does to a fish: a diver's collider
 * collects it, a rock shifts it aside. Without the controller from InitDivingFish nothing is
 * collected.
 */
#include "src/minigame/diving/DivingFish.h"

#include <string_view>

#include "platform/core/SceneObject.h"
#include "src/minigame/diving/DivingController.h"

namespace tumblewick::posyvale {

namespace {
constexpr std::string_view kDiverPrefix = "CharCollider";
constexpr std::string_view kRockPrefix = "Rock";
}  // namespace

void DivingFish::InitDivingFish(DivingController& controller) {
    _controller = &controller;
    _isGet = false;
}

void DivingFish::SetActive(bool active) {
    Object()->SetActive(active);
}

bool DivingFish::IsShown() const {
    return Object()->ActiveSelf();
}

void DivingFish::GainScore() {
    if (!IsShown() || !_controller) return;
    // The score goes in before the last fish ends the game, so that fish still counts.
    _controller->OnCollideFish(Transform().WorldPosition(), scoreGain);
    _isGet = true;
    SetActive(false);
    if (isLastFish) _controller->EndGame();
}

void DivingFish::OnTriggerEnter(platform::SceneObject& other) {
    if (other.Name().starts_with(kDiverPrefix)) {
        // After the end the score is on file: a fish the frozen diver still touches adds nothing.
        if (_controller && _controller->IsPlaying()) GainScore();
    } else if (other.Name().starts_with(kRockPrefix)) {
        // At x 300 and a width of 80, the fish moves to 220.
        Transform().anchoredPosition.x -= Transform().Size().x;
    }
}

POSY_REGISTER_TYPE(DivingFish)

}  // namespace tumblewick::posyvale
