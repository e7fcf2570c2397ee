/*
 * Fades one life icon in with a delayed tween that Update drives, then reports the end through a
 * callback. Init must run before Show, which uses the canvas group unchecked.
 */
#include "src/minigame/dance/DanceHudLive.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/minigame/dance/DanceHudLives.h"

namespace tumblewick::posyvale {

void DanceHudLive::Init(DanceHudLives& lives) {
    _controller = &lives;
    _canvas = Object()->GetComponent<platform::CanvasGroup>();
    if (!_canvas) _canvas = Object()->AddComponent<platform::CanvasGroup>();
    if (imgOff) {
        imgOff->color.a = 1.0f;
        imgOff->Object()->SetActive(true);
    }
}

void DanceHudLive::Show(int idx, std::function<void()> onDone) {
    _canvas->alpha = 0.0f;
    const float duration = _controller ? _controller->durationShow : DanceHudLives::DefaultShow;
    const float delayEach = _controller ? _controller->delayEachShow : DanceHudLives::DefaultDelayEach;
    _onDone = std::move(onDone);
    _showDone = false;
    // The delay grows with idx, so icons shown together appear one after another.
    _tw.emplace(0.0f, 1.0f, duration, delayEach * static_cast<float>(idx));
    _tw->OnLerp = [this](float t) { _canvas->alpha = std::clamp(t, 0.0f, 1.0f); };
    // Only a flag is set here; Update sees it after Run has returned and does the clean-up there.
    _tw->OnDone = [this] { _showDone = true; };
}

void DanceHudLive::Consume() {
    if (imgOff) imgOff->Object()->SetActive(false);
}

void DanceHudLive::Update(float dt) {
    if (!_tw) return;
    _tw->Run(dt);
    if (!_showDone) return;
    // Dropped after its run, never from inside its own callback.
    _tw.reset();
    // Moved to a local first, so a callback that calls Show again can set a new _onDone and tween
    // without destroying the function being run.
    if (const std::function<void()> done = std::move(_onDone)) done();
}

platform::Vec2 DanceHudLive::Pos() const {
    return Transform().anchoredPosition;
}

void DanceHudLive::SetPos(platform::Vec2 pos) {
    Transform().anchoredPosition = pos;
}

platform::Vec2 DanceHudLive::Size() const {
    return Transform().Size();
}

POSY_REGISTER_TYPE(DanceHudLive)

}  // namespace tumblewick::posyvale
