#pragma once

#include "src/tween/CTweenBase.h"
#include "src/tween/TweenSteps.h"

namespace quorvane::tween {

// Counts from one number to another in a text, shown as whole numbers; targets Text.
// The text's content is not read: the count starts at its own first value.
class CTweenNumber : public CTweenBase<TweenNumberData> {
public:
    CTweenNumber(std::string id, TargetType type, platform::SceneObject& object, NumberData data,
                 LoopData loop = {});
    // On the object's text, named after the object.
    CTweenNumber(platform::SceneObject& object, NumberData data, LoopData loop = {});

    void Play() override;

private:
    NumberData m_data;
};

}  // namespace quorvane::tween
