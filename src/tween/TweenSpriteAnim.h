#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "src/tween/CTween.h"
#include "src/tween/ITweenTarget.h"
#include "src/tween/SpriteAnimData.h"
#include "src/tween/TweenComponent.h"

namespace quorvane::tween {

// Flips an image through pictures, one step per clip; it is its own target.
class TweenSpriteAnim : public TweenComponent<CTween<TweenAnimData>>, public ITweenTarget<TweenAnimData> {
public:
    void Setup() override;
    void Play() override;
    // Stop, then Play.
    void Replay();
    // The picture of one clip, for pictures found at run time; an index past the clips is ignored.
    void SetClipSprite(std::size_t index, platform::SpritePtr sprite);
    const std::vector<SpriteAnimData>& Clips() const { return m_clips; }

    TweenAnimData GetTargetData(TweenAnimData data) override;
    // Shows clip CurIdx: its picture, its size limit and its position, if it has one.
    void SetTargetData(const TweenAnimData& data) override;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_tweenData", &T::m_tweenData)
            .Field("m_clips", &T::m_clips)
            .Field("m_clipPositions", &T::m_clipPositions)
            .Field("m_loopData", &T::m_loopData)
            .Method("Replay", &T::Replay);
    }

private:
    std::vector<SpriteAnimData> m_clips;
    std::vector<platform::Vec2> m_clipPositions;
    platform::Ref<platform::Image> m_image;
};

}  // namespace quorvane::tween
