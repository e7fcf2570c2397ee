#pragma once

#include <deque>
#include <vector>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/supermarket/KgmStockingMode.h"

namespace tumblewick::supermarket {

class KgmHandPointer;
class KgmRottenSegment;

// Sorting out rotten food: the segments are played one after the other, the one in play at the
// front of the queue. The hand points from the first rotten good left to the bin; after a segment
// the next one shows, and the hand returns once the background has glided on to it.
class KgmRottenMode : public KgmStockingMode {
public:
    void InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                       quorvane::pretend::IGameController& gameController) override;
    void UpdateComponent(float dt) override;
    // On to the next segment, or to the done scene after the last.
    void OnSegmentDone();
    // The segment in play, or none once every one is done.
    KgmRottenSegment* CurrentSegment() const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        KgmStockingMode::Describe(t);
        t.Field("m_trashArea", &T::m_trashArea)
            .Field("m_segments", &T::m_segments)
            .Field("m_handPointer", &T::m_handPointer);
    }

    platform::RectTransform* m_trashArea = nullptr;
    std::vector<KgmRottenSegment*> m_segments;
    KgmHandPointer* m_handPointer = nullptr;

protected:
    void CheckMode(platform::DataCheck& check) const override;

private:
    std::deque<KgmRottenSegment*> m_queueSegments;
};

}  // namespace tumblewick::supermarket
