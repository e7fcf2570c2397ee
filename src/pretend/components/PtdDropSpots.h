#pragma once

#include <memory>
#include <vector>

#include "platform/core/LiveRef.h"
#include "platform/core/RectTransform.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/BaseSenderEv.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/components/ColliderData.h"
#include "src/tween/ITween.h"

namespace quorvane::pretend {

// Sits on a container (a basket, a fridge): what is dropped into it glides to the first free
// one of a few authored places inside its area, so nothing in it hides another. The dropped
// object becomes the container's child, placed under the area of the container's collider,
// and keeps that place through a reload the way a stuck object does ("collider_area").
//
// A place is taken while a child of the area sits inside its rectangle; with every place taken,
// an object goes to the place that holds the fewest.
class PtdDropSpots : public PtdComponentActive, public IUpdateableComponent {
public:
    // The activation handling, then the first matching m_dropEvs entry, which must be a collision
    // event naming this container's area.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    // Sends m_onHoldingEv when the container starts the scene holding something.
    void OnStartGame() override;
    void UpdateComponent(float dt) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_dropEvs", &T::m_dropEvs)
            .Field("m_area", &T::m_area)
            .Field("m_spots", &T::m_spots)
            .Field("m_duration", &T::m_duration)
            .Field("m_hasHoldingEv", &T::m_hasHoldingEv)
            .Field("m_onHoldingEv", &T::m_onHoldingEv)
            .Check([](const T& c, platform::DataCheck& check) { c.CheckSpots(check); });
    }

    std::vector<BaseReceiverEv> m_dropEvs;          // collision events that bring an object in
    platform::RectTransform* m_area = nullptr;      // the collider area the objects are put under
    std::vector<platform::RectTransform*> m_spots;  // the places, children of m_area
    float m_duration = 0.0f;                        // seconds of the glide into a place
    bool m_hasHoldingEv = false;
    BaseSenderEv m_onHoldingEv;

private:
    struct Glide {
        platform::LiveRef<PtdObject> object;
        std::unique_ptr<tween::ITween> tween;
    };

    void CheckSpots(platform::DataCheck& check) const;
    void Take(PtdObject& dropped, const ColliderData& area);
    // The first free place, else the one holding the fewest; none without places.
    const platform::RectTransform* ChooseSpot(const PtdObject& dropped) const;
    int Holding(const platform::RectTransform& spot, const PtdObject* except) const;

    std::vector<Glide> m_glides;
};

}  // namespace quorvane::pretend
