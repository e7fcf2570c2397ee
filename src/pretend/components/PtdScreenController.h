/*
 * Declares a scene controller that does its work in a single hook, InitSceneController, and keeps
 * its settings in described fields. Those fields feed two independent adjustments in FitTo, one
 * for squarer screens and one for very wide ones. The data check reports switches that are on
 * while the objects they need are absent, since FitTo skips such cases silently.
 */
#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RectTransform.h"
#include "platform/math/Vector.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Mask.h"
#include "src/core/ISceneController.h"

namespace quorvane::pretend {

// One group's scale on very wide screens.
struct ScaledObjs {
    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_objRect", &T::m_objRect).Field("m_scale", &T::m_scale);
    }

    platform::RectTransform* m_objRect = nullptr;
    // Replaces the x and y of the rect's local scale instead of multiplying them; z is kept.
    platform::Vec2 m_scale{1, 1};
};

// Fits a scene laid out for one screen shape to the device's, once, as the scene starts: on
// squarer screens the layout expands and the main groups shrink; on very wide ones (wider
// than 2.17) chosen groups are scaled, by set factors or by the main group's height.
class PtdScreenController : public platform::Component, public core::ISceneController {
public:
    // Compared with the aspect after the landscape or portrait swap. A ratio of exactly 2.17 does
    // not count as thin.
    static constexpr float kThinDeviceAspect = 2.17f;

    void AwakeSceneController(core::ISceneStarter&) override {}
    // Does nothing when there is no world to ask for the screen size.
    void InitSceneController(core::ISceneStarter& sceneStarter) override;
    void StartSceneController(core::ISceneStarter&) override {}
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // The adjustments for a screen of this size.
    void FitTo(platform::Vec2 screen);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_isLandscape", &T::m_isLandscape)
            .Field("m_mainCanvasScaler", &T::m_mainCanvasScaler)
            .Field("m_screenModeIphoneX", &T::m_screenModeIphoneX)
            .Field("m_mainMask", &T::m_mainMask)
            .Field("m_gameMainGroup", &T::m_gameMainGroup)
            .Field("m_otherTargetScale", &T::m_otherTargetScale)
            .Field("m_minAspectRatioToExpand", &T::m_minAspectRatioToExpand)
            .Field("m_expandScale", &T::m_expandScale)
            .Field("m_activeThinDeviceCheck", &T::m_activeThinDeviceCheck)
            .Field("m_setScreenMode", &T::m_setScreenMode)
            .Field("m_mainGroup", &T::m_mainGroup)
            .Field("m_scaleOtherObjects", &T::m_scaleOtherObjects)
            .Field("m_scaledObjs", &T::m_scaledObjs)
            .Field("m_scaleOtherObjectsBasedOnIphoneXHeight", &T::m_scaleOtherObjectsBasedOnIphoneXHeight)
            .Field("m_iPhoneXHeight", &T::m_iPhoneXHeight)
            .Field("m_scaledObjsBasedOnIphoneX", &T::m_scaledObjsBasedOnIphoneX)
            .Check([](const T& c, platform::DataCheck& check) {
                if (c.m_setScreenMode && !c.m_mainCanvasScaler) {
                    check.Error("m_setScreenMode",
                                "needs m_mainCanvasScaler, the scaler whose mode it switches");
                }
                // The height is a divisor in FitTo, so zero or less is reported here and skipped
                // there.
                if (c.m_scaleOtherObjectsBasedOnIphoneXHeight && (!c.m_mainGroup || c.m_iPhoneXHeight <= 0)) {
                    check.Error("m_scaleOtherObjectsBasedOnIphoneXHeight",
                                "needs m_mainGroup and a positive m_iPhoneXHeight to scale by");
                }
            });
    }

    // Chooses which screen side counts as the width: x when true, y when false.
    bool m_isLandscape = true;
    // When null, the whole step for squarer screens is skipped, including the mask and the group
    // scales.
    platform::CanvasScaler* m_mainCanvasScaler = nullptr;
    // The mode set on the scaler by both the squarer and the very wide adjustment.
    platform::ScreenMatchMode m_screenModeIphoneX = platform::ScreenMatchMode::Expand;
    // Enabled on a screen of any shape, as long as the scaler is set.
    platform::Mask* m_mainMask = nullptr;
    platform::RectTransform* m_gameMainGroup = nullptr;
    std::vector<platform::RectTransform*> m_otherTargetScale;
    // The limit is inclusive: with 1.5, a 3:2 screen still expands, and so does 4:3 at about 1.33.
    float m_minAspectRatioToExpand = 1.5f;
    platform::Vec2 m_expandScale{1, 1};
    // Gates all the adjustments for very wide screens; when false, the switches below have no
    // effect.
    bool m_activeThinDeviceCheck = false;
    bool m_setScreenMode = false;
    // Only its height is read; it is a different setting from m_gameMainGroup, which gets scaled.
    platform::RectTransform* m_mainGroup = nullptr;
    bool m_scaleOtherObjects = false;
    std::vector<ScaledObjs> m_scaledObjs;
    bool m_scaleOtherObjectsBasedOnIphoneXHeight = false;
    // The main group height at which the computed scale is exactly 1.
    int m_iPhoneXHeight = 1;
    // Scaled after m_scaledObjs, so for a rect in both lists this scale is the one that stays.
    std::vector<platform::RectTransform*> m_scaledObjsBasedOnIphoneX;
};

}  // namespace quorvane::pretend
