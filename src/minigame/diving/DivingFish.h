#pragma once

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/physics/PhysicsEvents.h"
#include "platform/scene/TypeRegistry.h"

namespace tumblewick::posyvale {

class DivingController;

// One fish of the level. It is shown while it scrolls across the screen and collected for its
// score when the diver swims into it; the fish marked last ends the game.
class DivingFish : public platform::Component, public platform::ITriggerEnterHandler {
public:
    void InitDivingFish(DivingController& controller);
    void SetActive(bool active);
    bool GetStatus() const { return _isGet; }
    // Collected, if shown: the score, its sound and effect; the last fish ends the game.
    void GainScore();
    // The diver collects it; a rock pushes it left by its own width, out of the rock.
    void OnTriggerEnter(platform::SceneObject& other) override;

    platform::RectTransform& RT() { return Transform(); }
    bool IsShown() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("scoreGain", &T::scoreGain).Field("isLastFish", &T::isLastFish);
    }

    int scoreGain = 10;
    bool isLastFish = false;

private:
    DivingController* _controller = nullptr;
    bool _isGet = false;
};

}  // namespace tumblewick::posyvale
