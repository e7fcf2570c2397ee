#pragma once

#include <memory>
#include <vector>

#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/events/DestroyerEv.h"
#include "src/tween/CTweenChainer.h"
#include "src/tween/Easing.h"

namespace quorvane::pretend {

class PtdObject;

// Swallows what is dropped onto it (a bin, a mouth): on a collision event of one of its entries,
// the released object moves under this object, shrinks into it with the entry's tweens (by
// default a move to the entry's anchor and a scale to nothing) and is marked destroyed. A
// respawnable or a pool brings it back.
class PtdDestroyer : public PtdComponentActive, public IUpdateableComponent {
public:
    static constexpr float m_destroyTime = 0.3f;
    static constexpr tween::Easing m_destroyEase = tween::Easing::InOutQuad;

    // Only collision events count; the first matching entry swallows the released object.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_destroyEvs", &T::m_destroyEvs);
    }

    std::vector<DestroyerEv> m_destroyEvs;

private:
    void Destruct(PtdObject& target, const DestroyerEv& destroyerEv);
    void OnTargetDestroyed(PtdObject& target, const DestroyerEv& destroyerEv);

    // The default swallowing tweens of one target, kept until their chunk has finished.
    struct Swallow {
        std::unique_ptr<tween::ITween> move;
        std::unique_ptr<tween::ITween> scale;
        bool done = false;
    };

    tween::CTweenChainer m_tweener;
    std::vector<std::unique_ptr<Swallow>> m_swallows;
};

}  // namespace quorvane::pretend
