/*
 * Runs a set of pieces as a single shower that events switch on and off. InitComponent builds the
 * pieces, OnReceiveEvent changes their visibility together with m_isAnimated, and UpdateComponent
 * moves them while both that flag and the active state of the base class hold. The pieces share
 * the controller's random source and its area, so both must last as long as the pieces move.
 */
#pragma once

#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Random.h"
#include "platform/ui/SpriteCodec.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"

namespace tumblewick::supermarket {

class KgmConfetti;

// A confetti shower over an area, started and stopped by events.
class KgmConfettiController : public quorvane::pretend::PtdComponentActive,
                              public quorvane::pretend::IUpdateableComponent {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const quorvane::pretend::BaseSenderEv& ev,
                        quorvane::pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    // True from a start event until a stop event, so it can be true while the component is
    // inactive and nothing is moved.
    bool IsAnimated() const { return m_isAnimated; }
    const std::vector<KgmConfetti*>& Pieces() const { return m_confetties; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_sprites", &T::m_sprites)
            .Field("m_template", &T::m_template)
            .Field("m_onStartConfettiEv", &T::m_onStartConfettiEv)
            .Field("m_onStopConfettiEv", &T::m_onStopConfettiEv)
            .Field("m_area", &T::m_area)
            .Field("m_total", &T::m_total)
            .Check([](const KgmConfettiController& c, platform::DataCheck& check) {
                if (!c.m_template) check.Error("m_template", "the shower needs the piece it copies");
                if (!c.m_area) check.Error("m_area", "the shower needs its area");
                if (c.m_sprites.empty()) check.Error("m_sprites", "the shower needs at least one picture");
            });
    }

    std::vector<platform::SpritePtr> m_sprites;
    // Not kept aside as a pattern: it is moved under this object, renamed and hidden like its
    // copies.
    KgmConfetti* m_template = nullptr;
    quorvane::pretend::BaseReceiverEv m_onStartConfettiEv;
    quorvane::pretend::BaseReceiverEv m_onStopConfettiEv;
    platform::RectTransform* m_area = nullptr;
    // The template is counted in, so a total of 1 makes no copy at all.
    int m_total = 40;

private:
    void ShowPieces(bool show);

    // Plain pointers to the components of scene objects, filled by InitComponent and not changed
    // afterwards.
    std::vector<KgmConfetti*> m_confetties;
    // The pieces hold its address, so the controller must stay where it is in memory once
    // InitComponent has run.
    platform::Random m_rand;
    bool m_isAnimated = false;
};

}  // namespace tumblewick::supermarket
