/*
 * Runs the lane map, where a tapped lane loads its scene unless the lane is full, and the checkout
 * loads the cashier scene unless the cart is empty. Setup gathers the lane signs and collects
 * their aisle ids in the map data, which later decides what counts as an empty cart. Taps come in
 * from the signs through SelectAisle. A refusal is shown in the alert, whose confirm button plays
 * the same pop sound as a tap.
 */
#include "src/supermarket/KgmIncrementalMap.h"

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "src/audio/AudioSystem.h"
#include "src/audio/SfxManager.h"
#include "src/core/QrvEngine.h"
#include "src/shell/LocalizationManager.h"
#include "src/supermarket/Constants.h"
#include "src/supermarket/KgmIncrementalMapAisle.h"
#include "src/supermarket/KgmSystem.h"

namespace tumblewick::supermarket {

void KgmIncrementalMap::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                      quorvane::pretend::IGameController&) {
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
    m_sfxManager = quorvane::audio::FindSfxManager(engine);
    if (m_alert) m_alert->InitAlert();
    // Filled before the loop, which adds each lane's aisle id to it. Data() dereferences it
    // unchecked, so it may be called only after this point.
    m_data.emplace(GetWorld()->ActiveSceneName());
    m_aisles = Object()->GetComponentsInChildren<KgmIncrementalMapAisle>(true);
    for (KgmIncrementalMapAisle* aisle : m_aisles) {
        aisle->InitMapAisle(*this);
        m_data->AisleIds.push_back(aisle->m_aisleId);
    }
}

void KgmIncrementalMap::PlayButtonSound() {
    if (m_sfxManager) m_sfxManager->PlaySound(Constants::SfxPop, 1, 0.0f, false, {});
}

// A missing KgmSystem ends here as well, with the same log line as an empty id and without a
// sound.
void KgmIncrementalMap::SelectAisle(const std::string& sceneId, const std::string& aisleId) {
    if (aisleId.empty() || !m_system) {
        platform::LogError("cant find aisle data in KgmSystem with id = " + aisleId);
        return;
    }
    // The aisle is selected before the count is looked at, so a full lane becomes the selected one
    // too.
    m_system->SelectedAisle(aisleId);
    // With a limit of 5, a lane holding 4 goods still opens and one holding 5 brings up the alert.
    if (m_system->GetCurrentGroceriesTotal(aisleId) < Constants::IncrementalMaxPerAisleItem) {
        // Handed over before the scene changes, because KgmIncrementalMode::GetNextSceneId reads
        // it to find the way back to this map.
        m_system->SelectedIncrementalMap(m_data);
        GetWorld()->LoadScene(sceneId);
    } else if (m_alert) {
        m_alert->Show(true)
            .SetDescription(quorvane::locale::Localize(
                quorvane::core::QrvEngine::Instance(), "map_lane_full",
                "You already have {0} items from this lane in your cart! Time for another lane!",
                std::to_string(Constants::IncrementalMaxPerAisleItem)))
            .BindYes([this] { PlayButtonSound(); });
    }
    PlayButtonSound();
}

// Only goods from this map's own lanes count. Without a KgmSystem the cart is treated as empty, so
// the alert shows instead of the cashier.
void KgmIncrementalMap::SelectCashier() {
    PlayButtonSound();
    if (m_system && m_system->GetGroceriesCount(m_data->AisleIds) > 0) {
        GetWorld()->LoadScene(Constants::SceneCashier);
        return;
    }
    if (!m_alert) return;
    m_alert->Show(true)
        .SetTitle(quorvane::locale::Localize(quorvane::core::QrvEngine::Instance(), "map_empty_cart_title",
                                             "Empty cart!"))
        .SetDescription(
            quorvane::locale::Localize(quorvane::core::QrvEngine::Instance(), "map_empty_cart",
                                       "Your cart is empty! Choose a lane and do some shopping before "
                                       "checking out!"))
        .BindYes([this] { PlayButtonSound(); });
}

POSY_REGISTER_TYPE(KgmIncrementalMap)

}  // namespace tumblewick::supermarket
