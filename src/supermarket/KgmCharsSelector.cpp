/*
 * Picks a cashier figure by the selected aisle and places a copy of it in the scene. The aisle's
 * data gives an index into m_cashiers; without a system, a selected aisle or its data the index
 * stays 0. AddChar then copies the chosen prototype under m_cashierPlace.
 */
#include "src/supermarket/KgmCharsSelector.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/supermarket/KgmAisleData.h"
#include "src/supermarket/KgmSystem.h"

namespace tumblewick::supermarket {

void KgmCharsSelector::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    quorvane::core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<KgmSystem>() : nullptr;
    int index = 0;
    const std::string aisle = m_system ? m_system->SelectedAisle() : std::string();
    if (!aisle.empty()) {
        // m_system is not null here, because a missing system leaves the aisle name empty.
        if (const KgmAisleData* data = m_system->GetAisleData(aisle)) index = data->m_cashierIndex;
    }
    // An empty list ends here, so that index 0 is a valid fallback below.
    if (m_cashiers.empty() || !m_cashierPlace) return;
    // With three cashiers, an index of 3 or -1 is logged and the first figure is used.
    if (index < 0 || index >= static_cast<int>(m_cashiers.size())) {
        platform::LogError("KgmCharsSelector: the aisle \"" + aisle + "\" asks for cashier " +
                           std::to_string(index) + " of " + std::to_string(m_cashiers.size()) +
                           ", so the first one serves");
        index = 0;
    }
    if (const platform::SceneObject* cashier = m_cashiers[static_cast<size_t>(index)].prototype)
        AddChar(*cashier, *m_cashierPlace, m_cashierX, m_cashierY, m_cashierScale);
}

platform::SceneObject* KgmCharsSelector::AddChar(const platform::SceneObject& character,
                                                 platform::RectTransform& place, float x, float y,
                                                 float scale) {
    platform::SceneObject* copy = platform::Instantiate(character, &place.Owner());
    platform::RectTransform& t = copy->Transform();
    // The depth scale stays the prototype's, and so does the whole scale when `scale` is 0 or
    // less.
    if (scale > 0.0f) t.localScale = {scale, scale, t.localScale.z};
    // With both anchors on one point the figure does not stretch with the place. The default
    // (-317, 308) puts it 317 to the left of that corner and 308 above it.
    t.anchorMin = {1.0f, 0.0f};
    t.anchorMax = {1.0f, 0.0f};
    t.anchoredPosition = {x, y};
    return copy;
}

POSY_REGISTER_TYPE(KgmCharsSelector)

}  // namespace tumblewick::supermarket
