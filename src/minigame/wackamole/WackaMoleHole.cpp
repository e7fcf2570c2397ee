/*
 * Picks which of a hole's characters comes up, advances those that are out and floats a hit's
 * points over the hole. InitWackaMoleHole has to run first, since it fills the character list and
 * builds the tweener that the other methods use without a test.
 */
#include "src/minigame/wackamole/WackaMoleHole.h"

#include <algorithm>
#include <string>

#include "platform/core/SceneObject.h"
#include "src/minigame/wackamole/WackaMoleController.h"
#include "src/minigame/wackamole/WackaMoleUnit.h"

namespace tumblewick::wackamole {

namespace {
// r in 1..100 at or above this brings up one of the other characters: 41 times in 100.
constexpr int kOtherUnitFrom = 60;
}  // namespace

void WackaMoleHole::InitWackaMoleHole(WackaMoleController& mainController,
                                      WackaMoleHoleController& controller, int index) {
    m_mainController = &mainController;
    m_holeController = &controller;
    m_holeIndex = index;
    _tweener.emplace();
    if (!animatedScoreText) animatedScoreText = Object()->GetComponentInChildren<platform::Text>(true);
    if (animatedScoreText) _tweener->Add(*animatedScoreText->Object(), false);
    units = Object()->GetComponentsInChildren<WackaMoleUnit>(true);
    // The index follows hierarchy order, and 0 is the character ShowUnit favours.
    for (size_t i = 0; i < units.size(); ++i)
        units[i]->InitWackaMoleUnit(mainController, *this, static_cast<int>(i));
}

// Going from the back, a removal shifts only entries already visited: with A, B and C out, taking
// out B moves C, which has had its turn.
void WackaMoleHole::UpdateWackaMoleHole(float dt) {
    // By index on a copy-free walk: a character that goes down takes itself out of the list.
    for (size_t i = m_unitsOut.size(); i-- > 0;) m_unitsOut[i]->UpdateWackaMoleUnit(dt);
    if (_tweener->IsPlaying()) _tweener->Update(dt);
}

void WackaMoleHole::SetUnitOut(WackaMoleUnit& unit, bool out) {
    const auto at = std::find(m_unitsOut.begin(), m_unitsOut.end(), &unit);
    // Reporting the same state twice changes nothing; a character listed twice would be advanced
    // twice a frame.
    if (out && at == m_unitsOut.end()) m_unitsOut.push_back(&unit);
    if (!out && at != m_unitsOut.end()) m_unitsOut.erase(at);
}

void WackaMoleHole::ShowUnit() {
    platform::Random& random = m_mainController->Randomizer();
    // With three characters, r = 59 shows number 0, while r = 60 draws number 1 or 2.
    const int r = random.Next(1, 101);
    const int count = static_cast<int>(units.size());
    // A hole of one character shows it on either branch.
    const int index = r >= kOtherUnitFrom && count > 1 ? random.Next(1, count) : 0;
    // Needs at least one character, as index 0 is read without a test; the check in Describe
    // reports a hole with none.
    units[static_cast<size_t>(index)]->ShowUnit();
}

void WackaMoleHole::ResetHoleUnits() {
    m_unitIsShowing = false;
    for (WackaMoleUnit* unit : units) unit->ResetUnit();
    m_unitsOut.clear();
    _tweener->FastForward();
}

void WackaMoleHole::OnTapUnit(int scorePoint) {
    if (scorePoint == 0) return;
    if (animatedScoreText) {
        // The number brings its own minus, so only a gain needs a sign added: 10 becomes "+10" and
        // -5 stays "-5".
        animatedScoreText->text = (scorePoint > 0 ? "+" : "") + std::to_string(scorePoint);
        animatedScoreText->color = scorePoint > 0 ? scorePlus : scoreMinus;
    }
    m_mainController->PlaySound(sfxOnTap);
    _tweener->PlayExistingTween({twOnTap}, [] {});
}

POSY_REGISTER_TYPE(WackaMoleHole)

}  // namespace tumblewick::wackamole
