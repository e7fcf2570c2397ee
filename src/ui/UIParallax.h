#pragma once

#include <optional>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/CLerp.h"

namespace quorvane::ui {

// An element that follows another one at an offset, gliding to it rather than jumping.
class UIParallax : public platform::Component {
public:
    // How long one glide to the followed element takes, in seconds.
    static constexpr float GlideTime = 0.08f;
    // Nearer to its place than this, the element stays where it is.
    static constexpr float FollowDistance = 1.0f;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_reference", &T::m_reference).Field("m_offset", &T::m_offset);
    }

protected:
    void Awake() override { m_rectTransform = &Transform(); }
    void Update(float dt) override;

private:
    platform::RectTransform* m_reference = nullptr;  // what to follow
    platform::Vec2 m_offset;
    platform::RectTransform* m_rectTransform = nullptr;
    std::optional<core::CLerp> m_lerper;
    platform::Vec2 m_lerpTarget;  // where the glide under way ends
};

}  // namespace quorvane::ui
