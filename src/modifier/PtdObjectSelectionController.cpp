/*
 * Connects the selectable objects to the saved active id of one group, objectKey. A tap arrives in
 * SelectObject, which stores the new id through the persister and then has every selection compare
 * itself with it again. No active id is cached here: ActiveObjectID asks the persister each time,
 * so the tints follow the stored value.
 */
#include "src/modifier/PtdObjectSelectionController.h"

#include "platform/core/SceneObject.h"
#include "src/core/ISceneStarter.h"
#include "src/modifier/PtdObjectModPersister.h"
#include "src/modifier/PtdObjectSelection.h"
#include "src/modifier/PtdObjectsModifierController.h"

namespace tumblewick::modifier {

void PtdObjectSelectionController::InitComponent(quorvane::core::ISceneStarter& sceneStarter,
                                                 quorvane::pretend::IGameController& gameController) {
    PtdComponentActive::InitComponent(sceneStarter, gameController);
    _controller = sceneStarter.GetController<PtdObjectsModifierController>();
    // Read once, so the showroom controller must already have run InitSceneController; before that
    // its persister is null and would stay null here.
    _persister = _controller ? _controller->ObjectPersister() : nullptr;
    _selections = Object()->GetComponentsInChildren<PtdObjectSelection>();
    // Comes after _persister is set, because InitSelection calls CheckActive, which asks for
    // ActiveObjectID straight away.
    for (PtdObjectSelection* selection : _selections) selection->InitSelection(this);
}

std::string PtdObjectSelectionController::ActiveObjectID() const {
    return _persister ? _persister->FindActiveObjectByKey(objectKey) : std::string();
}

void PtdObjectSelectionController::SelectObject(const std::string& objectId) {
    if (_controller) _controller->PlaySfx(onSelectObjectSfx);
    // The store has to change before CheckAllActive, or the selections would compare themselves
    // with the previous id. Tapping the object that is already active still writes the file.
    if (_persister) _persister->UpdateActiveObject(objectKey, objectId);
    CheckAllActive();
}

void PtdObjectSelectionController::CheckAllActive() {
    for (PtdObjectSelection* selection : _selections) selection->CheckActive();
}

POSY_REGISTER_TYPE(PtdObjectSelectionController)

}  // namespace tumblewick::modifier
