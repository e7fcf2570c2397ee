/*
 * Prepares the showroom when its scene starts. It finds the persister, makes sure the group has an
 * active entry, then gives each listed structure a model: the saved one if there is one, otherwise
 * a default that is saved on the way. Objects are handled independently, so one without a model is
 * logged and skipped while the rest are still set up.
 */
#include "src/modifier/PtdObjectsModifierController.h"

#include "platform/services/Log.h"
#include "src/modifier/PtdModifierStructure.h"
#include "src/modifier/PtdObjectModPersister.h"

namespace tumblewick::modifier {

void PtdObjectsModifierController::InitSceneController(quorvane::core::ISceneStarter& sceneStarter) {
    ModifierCoreController::InitSceneController(sceneStarter);
    _persister = FindPersister<PtdObjectModPersister>("object persister");
    // _persister is assigned before this check, so ObjectPersister can still hand it out when
    // isEnable is false.
    if (!isEnable || !_persister) return;
    // An existing entry is kept, so an earlier choice survives a new visit.
    if (!_persister->CheckActiveObjectExist(objectKey) && !structureIds.empty()) {
        _persister->AddActiveObject(ModifierActiveObject(objectKey, structureIds.front().id));
    }
    for (const ObjectStructureId& entry : structureIds) {
        if (!entry.structure) continue;
        std::optional<ModifierObjectModel> model = _persister->FindObjectById(entry.id);
        if (!model) {
            model = _constant.GetDefaultObject(entry.id);
            if (!model) {
                platform::LogError("showroom: \"" + entry.id +
                                   "\" is neither saved nor a default; it is left as laid out");
                continue;
            }
            // Stored at once, so the next visit finds this model in the persister and does not
            // need the default.
            AddObject(*model);
        }
        entry.structure->InitModifierStructure(this, nullptr);
        entry.structure->SetStructure(model->structure);
    }
}

void PtdObjectsModifierController::AddObject(const ModifierObjectModel& model) {
    if (_persister) _persister->AddObject(model);
}

POSY_REGISTER_TYPE(PtdObjectsModifierController)

}  // namespace tumblewick::modifier
