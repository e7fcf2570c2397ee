#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

class KgmHandPointer;
class KgmRottenItem;
class KgmRottenMode;

// One stretch of the sorting shelf: of its candidates, m_maxItem drawn at random have gone bad and
// must go into the bin.
class KgmRottenSegment : public platform::Component {
public:
    // Hides every candidate, then shows the drawn ones pulsing; never more than there are.
    void InitRottenSegment(quorvane::audio::SfxManager* sfx, KgmRottenMode& mode,
                           platform::RectTransform* trashArea, KgmHandPointer* pointer);
    void UpdateRottenSegment(float dt);
    // The hand glides from the first rotten good left to the bin, again and again.
    void MovePointer();
    // Whether the good, let go where it is, lands in the bin; then it goes in.
    bool IsItemTrashed(KgmRottenItem& item);
    void OnItemStartDrag(KgmRottenItem& item);
    bool IsDone() const { return m_remainingRottens.empty(); }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_maxItem", &T::m_maxItem).Check(&T::CheckSegment);
    }

    int m_maxItem = 3;

private:
    static void CheckSegment(const KgmRottenSegment& segment, platform::DataCheck& check);

    std::vector<KgmRottenItem*> m_rottenItems;
    std::vector<KgmRottenItem*> m_remainingRottens;
    KgmRottenMode* m_controller = nullptr;
    platform::RectTransform* m_trashArea = nullptr;
    KgmHandPointer* m_pointer = nullptr;
    quorvane::audio::SfxManager* m_sfxManager = nullptr;
};

}  // namespace tumblewick::supermarket
