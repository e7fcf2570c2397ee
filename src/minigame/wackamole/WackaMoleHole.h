#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/audio/SfxData.h"
#include "src/tween/CTweenChainer.h"

namespace tumblewick::wackamole {

class WackaMoleController;
class WackaMoleHoleController;
class WackaMoleUnit;

// One hole and the characters that live in it, the first of them the usual one. A hit floats
// its score over the hole.
class WackaMoleHole : public platform::Component {
public:
    // Collects every character below it, inactive ones too, in hierarchy order.
    void InitWackaMoleHole(WackaMoleController& mainController, WackaMoleHoleController& controller,
                           int index);
    void UpdateWackaMoleHole(float dt);
    // The first character 59 times in 100, else one of the others at random.
    void ShowUnit();
    void SetUnitIsShowing(bool showing) { m_unitIsShowing = showing; }
    // The characters tell their hole when they come out and when they are down again, so a frame
    // advances only those that are out.
    void SetUnitOut(WackaMoleUnit& unit, bool out);
    // Every character down and still, the floating score gone.
    void ResetHoleUnits();
    // "+N" in scorePlus or "-N" in scoreMinus, with the hit's sound; nothing for 0.
    void OnTapUnit(int scorePoint);

    bool UnitIsShowing() const { return m_unitIsShowing; }
    int HoleIndex() const { return m_holeIndex; }
    const std::vector<WackaMoleUnit*>& Units() const { return units; }
    WackaMoleController* MainController() const { return m_mainController; }
    WackaMoleHoleController* HoleController() const { return m_holeController; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("animatedScoreText", &T::animatedScoreText)
            .Field("scorePlus", &T::scorePlus)
            .Field("scoreMinus", &T::scoreMinus)
            .Field("twOnTap", &T::twOnTap)
            .Field("sfxOnTap", &T::sfxOnTap)
            .Check([](const T& hole, platform::DataCheck& check) {
                if (hole.Object()->template GetComponentsInChildren<WackaMoleUnit>(true).empty())
                    check.Error("units", "a hole needs a WackaMoleUnit below it");
            });
    }

    // The first text label below the hole when unset.
    platform::Text* animatedScoreText = nullptr;
    platform::Color scorePlus = platform::Color::White();
    platform::Color scoreMinus = platform::Color::White();
    std::string twOnTap;
    quorvane::audio::SfxData sfxOnTap;

private:
    std::vector<WackaMoleUnit*> units;
    std::vector<WackaMoleUnit*> m_unitsOut;  // usually one at most
    std::optional<quorvane::tween::CTweenChainer> _tweener;
    WackaMoleController* m_mainController = nullptr;
    WackaMoleHoleController* m_holeController = nullptr;
    bool m_unitIsShowing = false;
    int m_holeIndex = 0;
};

}  // namespace tumblewick::wackamole
