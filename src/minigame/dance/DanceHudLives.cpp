/*
 * Builds a row of life icons from a template, one per life the controller starts with, and spends
 * them from the left as lives change.
 */
#include "src/minigame/dance/DanceHudLives.h"

#include <string>

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "src/minigame/dance/DanceController.h"
#include "src/minigame/dance/DanceHudLive.h"

namespace tumblewick::posyvale {

void DanceHudLives::InitDanceObject(DanceController& controller) {
    _gc = &controller;
    platform::SceneObject& original = *liveTemplate->Object();
    for (int i = 0; i < controller.maxLives; ++i) {
        platform::SceneObject* clone = platform::Instantiate(original, Object());
        clone->SetName("Live" + std::to_string(i));
        clone->SetActive(true);
        auto* live = clone->GetComponent<DanceHudLive>();
        live->Init(*this);
        _lives.push_back(live);
    }
    original.SetActive(false);
    Show();
    _curActiveIdx = 0;
    controller.ObserveLives([this](int) {
        // Counts notifications and ignores the value, so each one spends the next icon; once all
        // are spent, further ones do nothing.
        if (_curActiveIdx < _lives.size()) _lives[_curActiveIdx++]->Consume();
    });
}

void DanceHudLives::Show() {
    if (_lives.empty()) return;
    const float w = _lives.front()->Width();
    // In a row 400 wide with icons of 60 and a spacing of 10, the first sits at x -160 and the
    // next at -90.
    float x = w / 2.0f - Transform().Size().x / 2.0f + spacing;
    for (size_t i = 0; i < _lives.size(); ++i) {
        _lives[i]->SetPos({x, 0.0f});
        // The index starts at 1, so even the first icon waits one delayEachShow.
        _lives[i]->Show(static_cast<int>(i) + 1, [this] {
            if (_gc) _gc->PlaySound(sfxShow);
        });
        x += w + spacing;
    }
}

POSY_REGISTER_TYPE(DanceHudLives)

}  // namespace tumblewick::posyvale
