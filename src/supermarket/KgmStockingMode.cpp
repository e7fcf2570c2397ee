/*
 * Holds the flow the stocking scenes share: start background and prompt, glide from segment to
 * segment, load the next scene. StartStocking comes first, since it finds the sound manager that
 * GlideToSegment passes on and sets the limit MoveLimitX returns.
 */
#include "src/supermarket/KgmStockingMode.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/ISceneStarter.h"

namespace tumblewick::supermarket {

void KgmStockingMode::StartStocking(quorvane::core::ISceneStarter& sceneStarter, const std::string& prompt) {
    m_sfxManager = quorvane::audio::FindSfxManager(sceneStarter.Engine());
    m_moveLimitX = m_background.Start({m_bgGroup, nullptr, nullptr}, *GetWorld(), false);
    if (m_sfxManager) m_sfxManager->PlaySound(prompt, 1, PromptDelay, false, {});
}

void KgmStockingMode::GlideToSegment(int index, int count) {
    m_background.GlideToSegment(m_segmentMovementRatio, index, count, AisleBackground::StockingGlide, Owner(),
                                m_sfxManager);
}

bool KgmStockingMode::UpdateBackground(float dt) {
    // Read before Update, because the glide may end inside it. Gliding before and not after marks
    // the end, so idle frames give false.
    const bool wasGliding = m_background.IsGliding();
    return !m_background.Update(dt) && wasGliding;
}

// A scene that cannot be loaded is logged by name, and the scene stays with its home button.
void KgmStockingMode::LoadDoneScene() {
    GetWorld()->LoadScene(m_toSceneOnDone);
}

void KgmStockingMode::CheckMode(platform::DataCheck& check) const {
    // The build list is asked only for a name that is set, and only when the check has content to
    // ask.
    if (m_toSceneOnDone.empty())
        check.Error("m_toSceneOnDone", "names no scene to go on to when every segment is done");
    else if (check.Content() && !check.Content()->HasScene(m_toSceneOnDone))
        check.Error("m_toSceneOnDone", "\"" + m_toSceneOnDone + "\" is not in the build list");
}

}  // namespace tumblewick::supermarket
