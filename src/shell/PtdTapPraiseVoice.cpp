/*
 * Answers matching events with a praise line, unless one of this component's own lines is still
 * playing. The check goes by sound name through IsSaying, so no playing state is kept here.
 */
#include "src/shell/PtdTapPraiseVoice.h"

#include <algorithm>

namespace quorvane::pretend {

bool PtdTapPraiseVoice::OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) {
    PtdComponentActive::OnReceiveEvent(ev, scope);
    if (!IsActive()) return false;
    for (const BaseReceiverEv& entry : praiseVoiceEv) {
        if (entry.Matches(ev, scope, false)) PlayRandomPraiseSfx();
    }
    return false;
}

void PtdTapPraiseVoice::PlayRandomPraiseSfx() {
    const bool praising =
        IsSaying(uniquePraise) || std::any_of(praiseVoiceSfxs.begin(), praiseVoiceSfxs.end(),
                                              [this](const audio::SfxData& line) { return IsSaying(line); });
    if (praising) return;
    // Next leaves out its upper bound, so the draw is 0, 1 or 2 and the unique line comes on 1.
    // Without a unique line the draw is skipped.
    if (!uniquePraise.m_sfxName.empty() && _random.Next(0, 3) == 1)
        Say(uniquePraise);
    else
        SayOneOf(praiseVoiceSfxs);
}

POSY_REGISTER_TYPE(PtdTapPraiseVoice)

}  // namespace quorvane::pretend
