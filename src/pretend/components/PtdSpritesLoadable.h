#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "src/pretend/BaseReceiverEv.h"
#include "src/pretend/PtdComponentActive.h"

namespace quorvane::pretend {

// Picks the image's picture from its list by the end of a received event id: the entry's own
// event id is a prefix, and what follows it names the picture (the prefix m_filenamePrefix and
// it, or a picture whose name ends with it).
class PtdSpritesLoadable : public PtdComponentActive {
public:
    // Where a picture moves the image when it is picked.
    struct PositionData {
        template <class T>
        static void Describe(platform::TypeBuilder<T>& t) {
            t.Field("m_shouldChangePosition", &T::m_shouldChangePosition).Field("m_position", &T::m_position);
        }

        bool m_shouldChangePosition = false;
        platform::Vec2 m_position;
    };

    // Takes the own image when no target is set.
    void InitComponent(core::ISceneStarter& sceneStarter, IGameController& gameController) override;
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_onShouldLoadSpriteEv", &T::m_onShouldLoadSpriteEv)
            .Field("m_spriteList", &T::m_spriteList)
            .Field("m_spritePosition", &T::m_spritePosition)
            .Field("m_targetImage", &T::m_targetImage)
            .Field("m_nativeSizeRatio", &T::m_nativeSizeRatio)
            .Field("m_usingPrefix", &T::m_usingPrefix)
            .Field("m_filenamePrefix", &T::m_filenamePrefix)
            .Field("m_autoSetAlpha", &T::m_autoSetAlpha);
    }

    std::vector<BaseReceiverEv> m_onShouldLoadSpriteEv;
    std::vector<platform::SpritePtr> m_spriteList;
    std::vector<PositionData> m_spritePosition;
    platform::Image* m_targetImage = nullptr;
    float m_nativeSizeRatio = 0.0f;
    bool m_usingPrefix = false;
    std::string m_filenamePrefix;
    bool m_autoSetAlpha = false;

private:
    // The first picture the name index names; -1 when none does.
    int GetSpriteIndex(std::string_view nameIndex) const;
};

}  // namespace quorvane::pretend
