#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/math/Vector.h"
#include "src/core/Timer.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/IPuzzleSolveCondition.h"
#include "src/pretend/components/ResizeableImage.h"
#include "src/pretend/events/TapSenderEv.h"

namespace quorvane::audio {
class SfxManager;
}

namespace quorvane::pretend {

// Cycles through states on each tap of its object: the new state's sounds play and its event is
// sent, and the state index is saved under "tap_idx" + id. The state at scene start is not
// announced. Optionally taps are ignored for a pause after each one. As a puzzle condition it
// is met while the state index is m_puzzleableIdx.
class PtdTappable : public PtdComponentActive, public IUpdateableComponent, public IPuzzleSolveCondition {
public:
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    void OnLoaded() override;
    void UpdateComponent(float dt) override;
    bool HasSolved() const override;

    // `pos` is the pointer's screen position.
    void OnTap(platform::Vec2 pos);
    // Active, and no tap pause runs.
    bool IsTappable() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_tapData", &T::m_tapData)
            .Field("m_startIdx", &T::m_startIdx)
            .Field("m_isPuzzleable", &T::m_isPuzzleable)
            .Field("m_puzzleableIdx", &T::m_puzzleableIdx)
            .Field("m_hasNextTapDelay", &T::m_hasNextTapDelay)
            .Field("m_delayTapTime", &T::m_delayTapTime)
            .Field("m_tapArea", &T::m_tapArea)
            .Check([](const PtdTappable& c, platform::DataCheck& check) {
                if (c.m_tapData.empty()) check.Error("m_tapData", "needs at least one state");
                if (c.m_startIdx < 0) check.Error("m_startIdx", "is negative");
                const int states = static_cast<int>(c.m_tapData.size());
                if (c.m_isPuzzleable && (c.m_puzzleableIdx < 0 || c.m_puzzleableIdx >= states)) {
                    check.Error("m_puzzleableIdx", "is not one of the " + std::to_string(states) +
                                                       " states, so the puzzle can never be solved");
                }
            });
    }

    std::vector<TapSenderEv> m_tapData;
    int m_startIdx = 0;
    bool m_isPuzzleable = false;
    int m_puzzleableIdx = 0;
    bool m_hasNextTapDelay = false;
    float m_delayTapTime = 0.0f;
    ResizeableImage m_tapArea;

private:
    std::string IndexKey() const;

    int m_idx = 0;
    // None when the scene runs without the engine's audio system.
    audio::SfxManager* m_sfxManager = nullptr;
    std::optional<core::Timer> m_tapDelayTimer;
};

}  // namespace quorvane::pretend
