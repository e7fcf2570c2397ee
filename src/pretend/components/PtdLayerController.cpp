/*
 * Collects layerable components and turns the height of their bases into sibling order. A
 * processed component is only noted at first; UpdateController waits until its owner is out of
 * action and then sorts the list again. Objects that have a parent object stay in the list but are
 * not moved.
 */
#include "src/pretend/components/PtdLayerController.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "src/pretend/PtdObject.h"

namespace quorvane::pretend {

void PtdLayerController::RetainComponent(IComponent& comp) {
    if (auto* layerable = dynamic_cast<ILayerable*>(&comp)) m_layerables.emplace_back(layerable);
}

void PtdLayerController::OnProcessedComponent(IComponent& comp) {
    m_processedComponent = platform::LiveRef<IComponent>(&comp);
}

void PtdLayerController::PutUnderLayerGroup(PtdObject& obj) const {
    if (m_layerGroup) obj.RootTransform()->Owner().SetParent(&m_layerGroup->Owner(), false);
}

void PtdLayerController::OnStartGame() {
    for (const platform::LiveRef<ILayerable>& entry : m_layerables) {
        ILayerable* layerable = entry.Get();
        if (layerable && !layerable->Owner()->Parent()) PutUnderLayerGroup(*layerable->Owner());
    }
    SortExisting();
}

void PtdLayerController::UpdateController(float) {
    IComponent* comp = m_processedComponent.Get();
    PtdObject* owner = comp ? comp->Owner() : nullptr;
    // The reference is kept on this path, so the check repeats every frame until the action ends.
    if (owner && owner->IsInAction()) return;
    m_processedComponent = {};
    auto* layerable = owner ? owner->ComponentSystem().GetComponent<ILayerable>() : nullptr;
    if (layerable && !owner->Parent()) Sort(*layerable);
}

void PtdLayerController::Sort(ILayerable& layerable) {
    PutUnderLayerGroup(*layerable.Owner());
    SortExisting();
}

// A strict weak order and a stable sort: equal bases keep their order from one sort to
// the next, so objects side by side on one shelf do not swap places.
void PtdLayerController::SortExisting() {
    // Must come first: the comparison and the loop below dereference entries without a null check.
    std::erase_if(m_layerables, [](const platform::LiveRef<ILayerable>& entry) { return !entry.Get(); });
    std::stable_sort(m_layerables.begin(), m_layerables.end(),
                     [](const platform::LiveRef<ILayerable>& lhs, const platform::LiveRef<ILayerable>& rhs) {
                         return lhs.Get()->Pivot() < rhs.Get()->Pivot();
                     });
    // PtdLayerable's SortLayer moves its object to the end, so going from highest to lowest leaves
    // the lowest in front: bases of 50, -100 and -300 are moved in that order, and -300 is drawn
    // last.
    for (auto it = m_layerables.rbegin(); it != m_layerables.rend(); ++it) {
        ILayerable* layerable = it->Get();
        if (!layerable->Owner()->Parent()) layerable->SortLayer();
    }
}

}  // namespace quorvane::pretend
