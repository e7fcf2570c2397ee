#pragma once

#include <string>

#include "platform/core/RectTransform.h"
#include "platform/scene/TypeRegistry.h"
#include "src/pretend/IUpdateableComponent.h"
#include "src/pretend/PtdComponentBase.h"
#include "src/supermarket/AisleBackground.h"

namespace quorvane::audio {
class SfxManager;
}

namespace tumblewick::supermarket {

// What the two stocking scenes share: an aisle background that starts as a shopping aisle does
// and glides on from segment to segment, a spoken prompt, and the scene loaded at once when the
// last segment is done.
class KgmStockingMode : public quorvane::pretend::PtdComponentBase,
                        public quorvane::pretend::IUpdateableComponent {
public:
    // Seconds of one hint glide.
    static constexpr float m_durationMovePointer = 1.0f;
    // The prompt waits this long after the start.
    static constexpr float PromptDelay = 0.5f;

    float MoveLimitX() const { return m_moveLimitX; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentBase::Describe(t);
        t.Field("m_bgGroup", &T::m_bgGroup)
            .Field("m_toSceneOnDone", &T::m_toSceneOnDone)
            .Field("m_segmentMovementRatio", &T::m_segmentMovementRatio)
            .Check([](const KgmStockingMode& mode, platform::DataCheck& check) { mode.CheckMode(check); });
    }

    platform::RectTransform* m_bgGroup = nullptr;
    std::string m_toSceneOnDone;
    float m_segmentMovementRatio = 1.0f;

protected:
    // Finds the sound manager, starts the background and has the prompt said after PromptDelay.
    void StartStocking(quorvane::core::ISceneStarter& sceneStarter, const std::string& prompt);
    // The background glides on to segment `index` of `count`.
    void GlideToSegment(int index, int count);
    // Moves the background along its glide; true on the frame the glide has come to its end.
    bool UpdateBackground(float dt);
    void LoadDoneScene();
    // The rules of the mode's scene beyond its fields; each mode adds its own.
    virtual void CheckMode(platform::DataCheck& check) const;

    quorvane::audio::SfxManager* m_sfxManager = nullptr;
    float m_moveLimitX = 0.0f;

private:
    AisleBackground m_background;
};

}  // namespace tumblewick::supermarket
