/*
 * Shows a list of pictures on an image by running one timed step per clip and using just the index
 * of the running step. Setup finds the image and makes the inner tween with this component as its
 * target; Play turns the clips into steps; SetTargetData then applies the clip that CurIdx names.
 */
#include "src/tween/TweenSpriteAnim.h"

#include "platform/services/Log.h"
#include "src/util/SpriteSize.h"

namespace quorvane::tween {

void TweenSpriteAnim::Setup() {
    platform::SceneObject& target = TweenObject();
    m_image = target.GetComponent<platform::Image>();
    if (!m_image)
        platform::LogError("sprite animation \"" + m_tweenData.m_id + "\": \"" + target.Path() +
                           "\" has no Image");
    // Made even when the image is missing; SetTargetData then returns early and nothing is shown.
    m_tween = std::make_unique<CTween<TweenAnimData>>(*this, m_tweenData.m_id);
}

void TweenSpriteAnim::Play() {
    std::vector<TweenLerpData> steps;
    steps.reserve(m_clips.size());
    // The glide from 0 to 1 is not displayed; it serves to make the step last as long as its clip.
    for (const SpriteAnimData& clip : m_clips) steps.emplace_back(0.0f, 1.0f, clip.m_duration);
    EnsureTween().Play(std::move(steps), m_loopData);
}

void TweenSpriteAnim::Replay() {
    Stop();
    Play();
}

void TweenSpriteAnim::SetClipSprite(std::size_t index, platform::SpritePtr sprite) {
    if (index < m_clips.size()) m_clips[index].m_sprite = std::move(sprite);
}

TweenAnimData TweenSpriteAnim::GetTargetData(TweenAnimData data) {
    data.TargetData = 0.0f;
    return data;
}

void TweenSpriteAnim::SetTargetData(const TweenAnimData& data) {
    platform::Image* image = m_image.Get();
    const auto index = static_cast<std::size_t>(data.CurIdx);
    // A negative CurIdx became a huge index in the cast, so it is refused here too.
    if (!image || index >= m_clips.size()) return;
    const SpriteAnimData& clip = m_clips[index];
    image->sprite = clip.m_sprite;
    // A picture that could not be found has no size to take.
    if (clip.m_maxSize > 0.0f && clip.m_sprite && clip.m_sprite->width > 0 && clip.m_sprite->height > 0) {
        image->Transform().SetSize(util::NativeSizeWithin(*clip.m_sprite, clip.m_maxSize));
    }
    // With three clips and one position, the second and third pictures stay where the first was
    // put.
    if (index < m_clipPositions.size()) image->Transform().anchoredPosition = m_clipPositions[index];
}

POSY_REGISTER_TYPE(TweenSpriteAnim)

}  // namespace quorvane::tween
