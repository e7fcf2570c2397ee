/*
 * Watches a set of conditions and broadcasts once when they all hold: InitComponent wraps the
 * authored pointers in live references, and UpdateComponent polls those until the puzzle is
 * solved.
 */
#include "src/pretend/components/PtdPuzzleable.h"

#include <algorithm>

namespace quorvane::pretend {

void PtdPuzzleable::InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    // Emptied first, so running InitComponent again does not list the conditions twice.
    m_puzzleConditions.clear();
    for (IPuzzleSolveCondition* condition : m_puzzleables) m_puzzleConditions.emplace_back(condition);
    m_hasSolved = false;
}

// A condition whose object went away is not met.
void PtdPuzzleable::UpdateComponent(float) {
    if (m_hasSolved) return;
    const bool solved = std::all_of(m_puzzleConditions.begin(), m_puzzleConditions.end(),
                                    [](const platform::LiveRef<IPuzzleSolveCondition>& entry) {
                                        const IPuzzleSolveCondition* condition = entry.Get();
                                        return condition && condition->HasSolved();
                                    });
    if (!solved) return;
    // Set before the broadcast, so an update reached from a listener returns at once and the event
    // is not sent twice.
    m_hasSolved = true;
    BroadcastEvent(m_onSolvedEv);
}

POSY_REGISTER_TYPE(PtdPuzzleable)

}  // namespace quorvane::pretend
