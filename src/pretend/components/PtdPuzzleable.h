#pragma once

#include <vector>

#include "platform/core/LiveRef.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/IPuzzleSolveCondition.h"
#include "src/pretend/events/PuzzleableEv.h"

namespace quorvane::pretend {

// Sends m_onSolvedEv once a scene, at the first frame in which every condition holds (an empty
// list holds at once). Being solved is not saved: conditions that are saved, as a tappable's
// state, solve the puzzle again as soon as the scene starts.
class PtdPuzzleable : public PtdComponentActive, public IUpdateableComponent {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_puzzleables", &T::m_puzzleables).Field("m_onSolvedEv", &T::m_onSolvedEv);
    }

    // Each the first condition on the object named: an object without one is refused as the
    // scene is read. An entry left empty is a condition never met.
    std::vector<IPuzzleSolveCondition*> m_puzzleables;
    PuzzleableEv m_onSolvedEv;

private:
    std::vector<platform::LiveRef<IPuzzleSolveCondition>> m_puzzleConditions;
    bool m_hasSolved = false;
};

}  // namespace quorvane::pretend
