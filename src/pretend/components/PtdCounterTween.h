#pragma once

#include <string>
#include <vector>

#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/CounterTweenEv.h"

namespace quorvane::pretend {

// Plays its owner's tween chains in turn, one on each matching event, back to the first after the last.
class PtdCounterTween : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_tweenEvs", &T::m_tweenEvs)
            .Field("m_tweenIds", &T::m_tweenIds)
            .Check([](const PtdCounterTween& c, platform::DataCheck& check) {
                if (c.m_tweenIds.empty()) check.Error("m_tweenIds", "needs at least one tween id");
            });
    }

    std::vector<CounterTweenEv> m_tweenEvs;
    std::vector<std::string> m_tweenIds;

private:
    size_t m_cur = 0;
};

}  // namespace quorvane::pretend
