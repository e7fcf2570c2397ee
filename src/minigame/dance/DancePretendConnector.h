#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/PtdAnimationEvent.h"

namespace tumblewick::posyvale {

// A dancer: it starts a random routine of three when the game starts, and another whenever one of
// the events that say a routine is done arrives.
class DancePretendConnector : public quorvane::pretend::PtdComponentActive {
public:
    static constexpr std::array<const char*, 3> Routines{"Animation_Dance1", "Animation_Dance2",
                                                         "Animation_Dance3"};
    static constexpr float CrossFade = 0.1f;

    // The base's, then a fresh random generator.
    void OnStartGame() override;
    // A done event of m_animDoneEv starts the next routine.
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;
    // One of the three routines at random.
    void Play();

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_anim", &T::m_anim)
            .Field("m_animDoneEv", &T::m_animDoneEv)
            .Check([](const T& c, platform::DataCheck& check) { CheckDancer(c, check); });
    }

    quorvane::pretend::PtdAnimationEvent* m_anim = nullptr;
    std::vector<quorvane::pretend::BaseReceiverEv> m_animDoneEv;

private:
    static void CheckDancer(const DancePretendConnector& c, platform::DataCheck& check);

    platform::Random m_rand;
};

}  // namespace tumblewick::posyvale
