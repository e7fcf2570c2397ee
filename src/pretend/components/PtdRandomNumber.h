#pragma once

#include <string>
#include <vector>

#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// Sends events whose id ends in a random whole number: on events, and once when the game starts
// if m_randomOnStart. The start event comes from the name of the component's scene object with
// the id "ev_startrandom" + the number, so a range of 0 to 0 makes a "scene started" trigger
// ("ev_startrandom0"). Both ends of a range can be drawn.
class PtdRandomNumber : public PtdComponentActive {
public:
    static constexpr const char* StartEventId = "ev_startrandom";

    // The event to send, with the range its number is drawn from.
    struct RandomNumberSenderEv : BaseSenderEv {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            BaseSenderEv::Describe(t);
            t.Field("m_minNumber", &T::m_minNumber)
                .Field("m_maxNumber", &T::m_maxNumber)
                .Check([](const RandomNumberSenderEv& ev, platform::DataCheck& check) {
                    if (ev.m_minNumber > ev.m_maxNumber) check.Error("m_minNumber", "is above m_maxNumber");
                });
        }

        int m_minNumber = 0;
        int m_maxNumber = 0;
    };

    // On a match, draws a number for m_onRandomNumberEv.
    struct RandomNumberEvent : BaseReceiverEv {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            BaseReceiverEv::Describe(t);
            t.Field("m_onRandomNumberEv", &T::m_onRandomNumberEv);
        }

        RandomNumberSenderEv m_onRandomNumberEv;
    };

    void OnStartGame() override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_randomNumberEvs", &T::m_randomNumberEvs)
            .Field("m_randomOnStart", &T::m_randomOnStart)
            .Field("m_minNumber", &T::m_minNumber)
            .Field("m_maxNumber", &T::m_maxNumber)
            .Check([](const PtdRandomNumber& c, platform::DataCheck& check) {
                if (c.m_minNumber > c.m_maxNumber) check.Error("m_minNumber", "is above m_maxNumber");
            });
    }

    std::vector<RandomNumberEvent> m_randomNumberEvs;
    bool m_randomOnStart = false;
    int m_minNumber = 0;
    int m_maxNumber = 0;

private:
    void GenerateRandomEvent(const std::string& senderId, const std::string& eventId, int number);
};

}  // namespace quorvane::pretend
