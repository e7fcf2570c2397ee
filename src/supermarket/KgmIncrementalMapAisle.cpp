/*
 * Turns a tap on a lane's sign into a request to the map, passing on the lane's scene id and aisle
 * id, and checks both ids when scene data is validated. InitMapAisle has to run first, since it
 * sets up the tap handling.
 */
#include "src/supermarket/KgmIncrementalMapAisle.h"

#include "platform/core/SceneObject.h"
#include "src/supermarket/KgmGroceryModeBase.h"
#include "src/supermarket/KgmIncrementalMap.h"

namespace tumblewick::supermarket {

void KgmIncrementalMapAisle::InitMapAisle(KgmIncrementalMap& controller) {
    m_controller = &controller;
    m_tapHandler = std::make_unique<quorvane::ui::CGestureHandler>(*Object());
    m_tapHandler->SetTappable();
    // The listener captures this lane, which owns the handler that holds it.
    m_tapHandler->OnTapListeners.push_back([this](platform::Vec2 pos) { OnTap(pos); });
}

void KgmIncrementalMapAisle::OnTap(platform::Vec2) {
    if (m_controller) m_controller->SelectAisle(m_sceneId, m_aisleId);
}

// Without content there is nothing to look the ids up in, so the check passes silently. The two
// ids are tested separately, so one lane can report both errors.
void KgmIncrementalMapAisle::CheckLane(const KgmIncrementalMapAisle& lane, platform::DataCheck& check) {
    if (!check.Content()) return;
    if (!check.Content()->HasScene(lane.m_sceneId))
        check.Error("m_sceneId", "\"" + lane.m_sceneId + "\" is not in the build list");
    if (!KgmGroceryModeBase::AisleOf(lane.m_aisleId, check))
        check.Error("m_aisleId", "\"" + lane.m_aisleId + "\" names no aisle (no template \"aisledata/" +
                                     lane.m_aisleId + "\")");
}

POSY_REGISTER_TYPE(KgmIncrementalMapAisle)

}  // namespace tumblewick::supermarket
