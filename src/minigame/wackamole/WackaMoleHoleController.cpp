/*
 * Decides when and where characters come up in a group of holes. Each update advances every hole
 * first and then the summon timer, and SelectHoleToShowUnit both summons and restarts that timer,
 * so each summon sets up the next. InitWackaMoleHoleController has to run before the others,
 * because the summoning code uses m_mainController without a null test.
 */
#include "src/minigame/wackamole/WackaMoleHoleController.h"

#include "platform/core/SceneObject.h"
#include "src/minigame/wackamole/WackaMoleController.h"
#include "src/minigame/wackamole/WackaMoleHole.h"

namespace tumblewick::wackamole {

void WackaMoleHoleController::InitWackaMoleHoleController(WackaMoleController& controller) {
    m_mainController = &controller;
    holes = Object()->GetComponentsInChildren<WackaMoleHole>();
    for (size_t i = 0; i < holes.size(); ++i)
        holes[i]->InitWackaMoleHole(controller, *this, static_cast<int>(i));
    _isFirstSummon = true;
}

void WackaMoleHoleController::UpdateWackaMoleHoleController(float dt) {
    for (WackaMoleHole* hole : holes) hole->UpdateWackaMoleHole(dt);
    // The first summon creates the timer, which the test below then advances by the same dt, so
    // the first interval already counts this frame.
    if (_isFirstSummon) {
        _isFirstSummon = false;
        SelectHoleToShowUnit();
    }
    if (_summonTimer && !_summonTimer->UpdateTimer(dt)) SelectHoleToShowUnit();
}

void WackaMoleHoleController::ResetHoleController() {
    _summonTimer.reset();
    _isFirstSummon = true;
    for (WackaMoleHole* hole : holes) hole->ResetHoleUnits();
}

void WackaMoleHoleController::SelectHoleToShowUnit() {
    WackaMoleController& main = *m_mainController;
    // The random draw happens only past the time threshold; 0 means a single summon and 1 means
    // SummonLimit of them.
    const bool several =
        main.ElapsedTimePlayPercentage() > static_cast<float>(main.multipleSummonAtPercentTime) &&
        main.Randomizer().Next(0, 2) != 0;
    const int summons = several ? main.SummonLimit() : 1;
    for (int i = 0; i < summons; ++i) ShowRandomHoleUnit();
    // Interval is read afresh at each summon, so a changed value applies from the next wait on.
    _summonTimer.emplace(main.Interval());
}

void WackaMoleHoleController::ShowRandomHoleUnit() {
    std::vector<WackaMoleHole*> free;
    // The list is rebuilt on every call, so a hole taken earlier in the same batch is judged by
    // its current state.
    for (WackaMoleHole* hole : holes) {
        if (!hole->UnitIsShowing()) free.push_back(hole);
    }
    if (free.empty()) return;
    const int pick = m_mainController->Randomizer().Next(0, static_cast<int>(free.size()));
    free[static_cast<size_t>(pick)]->ShowUnit();
}

POSY_REGISTER_TYPE(WackaMoleHoleController)

}  // namespace tumblewick::wackamole
