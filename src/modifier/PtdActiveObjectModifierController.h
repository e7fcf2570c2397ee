/*
 * Declares the controller that links one structure on screen to one group in the object persister.
 * The id found at scene start is kept and used again for saving.
 */
#pragma once

#include <string>

#include "src/modifier/ModifierConstants.h"
#include "src/modifier/ModifierCoreController.h"
#include "src/modifier/ModifierObjectModel.h"
#include "src/modifier/PtdModifierStructure.h"

namespace tumblewick::modifier {

class PtdObjectModPersister;

// The garage: the big object wears the active object of its group, and Save writes what
// it wears now back under that object's id.
class PtdActiveObjectModifierController : public ModifierCoreController {
public:
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;

    void LoadObject(const ModifierObjectModel& model);
    void AddObject(const ModifierObjectModel& model);
    // Bound to the scene's Save button.
    void UpdateObject();
    void DeleteObject();

    // Null before InitSceneController has run, and possibly after it, so callers need to check.
    PtdObjectModPersister* ObjectPersister() const { return _persister; }
    const ModifierObjectModel& ObjectModel() const { return _objectModel; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        // Without this call, whatever the base class describes would be absent from this type's
        // description.
        ModifierCoreController::Describe(t);
        t.Field("objectKey", &T::objectKey)
            .Field("defaultKeyIfEmpty", &T::defaultKeyIfEmpty)
            .Field("objectMainStructure", &T::objectMainStructure)
            .Method("UpdateObject", &T::UpdateObject)
            .Check([](const PtdActiveObjectModifierController& c, platform::DataCheck& check) {
                // Reported as a data error, although the methods also test the pointer and skip
                // their work on the structure when it is null.
                if (!c.objectMainStructure) check.Error("objectMainStructure", "is not set");
            });
    }

    std::string objectKey;
    std::string defaultKeyIfEmpty;
    PtdModifierStructure* objectMainStructure = nullptr;

private:
    // Looked up once in InitSceneController. If the group's active object changes later,
    // UpdateObject still saves under this id.
    std::string _objectIdToLoad;
    // A copy of its own: edits reach the stored data only through UpdateObject.
    ModifierObjectModel _objectModel;
    ModifierConstants _constant;
    PtdObjectModPersister* _persister = nullptr;
};

}  // namespace tumblewick::modifier
