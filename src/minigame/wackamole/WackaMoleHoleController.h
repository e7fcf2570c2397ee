#pragma once

#include <optional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/Timer.h"

namespace tumblewick::wackamole {

class WackaMoleController;
class WackaMoleHole;

// A group of holes that summons on its own timer: the first summon on the first frame played,
// then one every Interval seconds of play.
class WackaMoleHoleController : public platform::Component {
public:
    // Collects the active holes below it, in hierarchy order, and sets them up.
    void InitWackaMoleHoleController(WackaMoleController& controller);
    void UpdateWackaMoleHoleController(float dt);
    // No timer, every hole empty; the next game summons on its first frame again.
    void ResetHoleController();
    // One character, or SummonLimit of them on one summon in two once that is past 1.
    void SelectHoleToShowUnit();
    // A character in one of the free holes; with none free, nothing shows.
    void ShowRandomHoleUnit();

    const std::vector<WackaMoleHole*>& Holes() const { return holes; }
    WackaMoleController* MainController() const { return m_mainController; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Check([](const T& c, platform::DataCheck& check) {
            if (c.Object()->template GetComponentsInChildren<WackaMoleHole>().empty())
                check.Error("holes", "a group needs an active WackaMoleHole below it");
        });
    }

private:
    std::vector<WackaMoleHole*> holes;
    std::optional<quorvane::core::Timer> _summonTimer;
    bool _isFirstSummon = true;
    WackaMoleController* m_mainController = nullptr;
};

}  // namespace tumblewick::wackamole
