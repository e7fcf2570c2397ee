/*
 * Resizes a container once, at InitComponent, by a factor taken from its own size and that of its
 * root transform along the chosen axis. Both sides get the same factor, so the proportions stay,
 * and an optional second object gets it as its scale. Later changes of screen size are not
 * followed.
 */
#include "src/shell/ScreenForceAxisScaling.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "src/util/RectHelpers.h"

namespace tumblewick::tansyglen {

void ScreenForceAxisScaling::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                           quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    if (!m_container) m_container = &Transform();
    // A scene's canvases are laid out for the screen only at the next frame, and the measure needs it.
    if (platform::World* world = GetWorld()) platform::LayoutRootCanvases(*world);
    _rootRect = &quorvane::util::RootTransformOf(*m_container);
    const platform::Vec2 container = m_container->Size();
    const platform::Vec2 root = _rootRect->Size();
    const bool height = m_forceScaleToAxis == ScaleRef::Height;
    const float own = height ? container.y : container.x;
    const float screen = height ? root.y : root.x;
    // All four sides are tested, though only one axis sets the factor; a zero own side would
    // otherwise be divided by.
    if (container.x <= 0.0f || container.y <= 0.0f || root.x <= 0.0f || root.y <= 0.0f) {
        platform::LogError("axis scaling: " + m_container->Owner().Path() + " (" +
                           std::to_string(container.x) + " x " + std::to_string(container.y) +
                           ") or its root (" + std::to_string(root.x) + " x " + std::to_string(root.y) +
                           ") has no size; it is left unscaled");
        return;
    }
    // For Height, a container 600 x 800 under a root 1200 high gives (1200 - 800) / 800 + 1 = 1.5,
    // so it becomes 900 x 1200.
    const float scale = height ? (screen - own) / own + 1.0f : (own - screen) / own + 1.0f;
    m_container->SetSize(container * scale);
    // The x and y scales are replaced, not multiplied, while z is kept.
    if (m_objectToRescale) m_objectToRescale->localScale = {scale, scale, m_objectToRescale->localScale.z};
}

POSY_REGISTER_TYPE(ScreenForceAxisScaling)

}  // namespace tumblewick::tansyglen
