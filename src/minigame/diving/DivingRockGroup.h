#pragma once

#include <array>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"

namespace tumblewick::posyvale {

class DivingController;

// One pair of rocks, one hanging from the top of the pair's rectangle and one standing on its
// bottom. The free path between them is always the controller's share of the pair's height; a
// formation decides where it lies, from the very top (form 0) to the very bottom (form 100).
class DivingRockGroup : public platform::Component {
public:
    static constexpr std::array<int, 5> rockSizeForm{0, 25, 50, 75, 100};

    void InitDivingRockGroup(DivingController& controller);
    // A formation drawn from rockSizeForm.
    void RandomRockFormation();
    // The top rock drawn at form % of the space the path leaves, the bottom one at the rest.
    void CalculateSize(int form);
    // The rock's vertical scale so that it is drawn that tall.
    void SetTop(float height);
    void SetBottom(float height);

    platform::RectTransform& RT() { return Transform(); }
    float AvailableHeightSpace() const { return _availableHeightSpace; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("rockTop", &T::rockTop)
            .Field("rockBottom", &T::rockBottom)
            .Check([](const T& c, platform::DataCheck& check) { CheckRocks(c, check); });
    }

    platform::RectTransform* rockTop = nullptr;
    platform::RectTransform* rockBottom = nullptr;

private:
    static void CheckRocks(const DivingRockGroup& c, platform::DataCheck& check);

    DivingController* _controller = nullptr;
    platform::Random _rand;
    float _availableHeightSpace = 0.0f;
};

}  // namespace tumblewick::posyvale
