/*
 * Dresses the object on screen from the saved data and saves its look again on request. At scene
 * start the group key gives an object id, the id gives a model, and LoadObject puts that model on
 * the structure. UpdateObject goes the other way, from the structure through _objectModel to the
 * persister.
 */
#include "src/modifier/PtdActiveObjectModifierController.h"

#include "src/modifier/ModifierExtensions.h"
#include "src/modifier/PtdObjectModPersister.h"

namespace tumblewick::modifier {

void PtdActiveObjectModifierController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    ModifierCoreController::InitSceneController(sceneStarter);
    _persister = FindPersister<PtdObjectModPersister>("object persister");
    _objectIdToLoad = _persister ? _persister->FindActiveObjectByKey(objectKey) : std::string();
    if (!isEnable || !objectMainStructure) return;
    std::optional<ModifierObjectModel> model =
        _persister ? _persister->FindObjectById(_objectIdToLoad) : std::nullopt;
    // Covers both a missing persister and an id with no stored look, so a new group starts from
    // its default.
    if (!model) model = _constant.GetDefaultObject(defaultKeyIfEmpty);
    // The structure is tied to this controller before LoadObject hands it a look.
    objectMainStructure->InitModifierStructure(this, nullptr);
    if (model) LoadObject(*model);
}

void PtdActiveObjectModifierController::LoadObject(const ModifierObjectModel& model) {
    _objectModel = model;
    if (objectMainStructure) objectMainStructure->SetStructure(_objectModel.structure);
}

void PtdActiveObjectModifierController::AddObject(const ModifierObjectModel& model) {
    if (_persister) _persister->AddObject(model);
}

void PtdActiveObjectModifierController::UpdateObject() {
    if (!_persister || !objectMainStructure) return;
    // The loaded model may be the default with an id of its own; the save has to go under the id
    // the group asked for.
    _objectModel.id = _objectIdToLoad;
    ModifierExtensions::ReplaceValue(_objectModel.structure, objectMainStructure->GetStructure());
    // The persister is asked first because an update needs an existing entry, while a default that
    // was never saved has none.
    if (_persister->CheckObjectExist(_objectModel.id)) {
        _persister->UpdateObject(_objectModel);
    } else {
        _persister->AddObject(_objectModel);
    }
}

void PtdActiveObjectModifierController::DeleteObject() {
    if (_persister) _persister->DeleteObject(_objectModel);
}

POSY_REGISTER_TYPE(PtdActiveObjectModifierController)

}  // namespace tumblewick::modifier
