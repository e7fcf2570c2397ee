/*
 * Adapts scales and the canvas scaler to the screen's aspect ratio. InitSceneController passes the
 * world's screen size to FitTo, which works in two steps: expansion for squarer screens, then
 * scaling for very wide ones.
 */
#include "src/pretend/components/PtdScreenController.h"

#include "platform/core/World.h"

namespace quorvane::pretend {

namespace {

void ScaleTo(platform::RectTransform* rect, platform::Vec2 scale) {
    if (rect) rect->localScale = {scale.x, scale.y, rect->localScale.z};
}

}  // namespace

void PtdScreenController::InitSceneController(core::ISceneStarter&) {
    if (GetWorld()) FitTo(GetWorld()->ScreenSize());
}

void PtdScreenController::FitTo(platform::Vec2 screen) {
    // Portrait scenes swap the sides, so 1080 by 2340 gives 2340 / 1080, about 2.167, which is
    // just below the thin limit.
    const float w = m_isLandscape ? screen.x : screen.y;
    const float h = m_isLandscape ? screen.y : screen.x;
    if (w <= 0.0f || h <= 0.0f) return;
    const float aspect = w / h;
    if (m_mainCanvasScaler) {
        if (m_mainMask) m_mainMask->SetEnabled(true);
        if (aspect <= m_minAspectRatioToExpand) {
            m_mainCanvasScaler->screenMatchMode = m_screenModeIphoneX;
            // Without the main group the other targets are not scaled either.
            if (m_gameMainGroup) {
                ScaleTo(m_gameMainGroup, m_expandScale);
                for (platform::RectTransform* rect : m_otherTargetScale) ScaleTo(rect, m_expandScale);
            }
        }
    }
    if (aspect <= kThinDeviceAspect || !m_activeThinDeviceCheck) return;
    if (m_setScreenMode && m_mainCanvasScaler) m_mainCanvasScaler->screenMatchMode = m_screenModeIphoneX;
    if (m_scaleOtherObjects) {
        for (const ScaledObjs& scaled : m_scaledObjs) ScaleTo(scaled.m_objRect, scaled.m_scale);
    }
    if (m_scaleOtherObjectsBasedOnIphoneXHeight && m_mainGroup && m_iPhoneXHeight > 0) {
        // A group 900 high against an m_iPhoneXHeight of 1125 gives 0.8 on both axes.
        const float s = m_mainGroup->Size().y / static_cast<float>(m_iPhoneXHeight);
        for (platform::RectTransform* rect : m_scaledObjsBasedOnIphoneX) ScaleTo(rect, {s, s});
    }
}

POSY_REGISTER_TYPE(PtdScreenController)

}  // namespace quorvane::pretend
