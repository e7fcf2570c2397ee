#pragma once

#include <string>
#include <vector>

#include "src/modifier/ModifierConstants.h"
#include "src/modifier/ModifierCoreController.h"
#include "src/modifier/ObjectStructureId.h"

namespace tumblewick::modifier {

class PtdObjectModPersister;

// The showroom: every listed object wears its saved look (a default one is stored on the
// first visit), and the group gets an active entry, its first object, when it has none.
class PtdObjectsModifierController : public ModifierCoreController {
public:
    void InitSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void AddObject(const ModifierObjectModel& model);

    PtdObjectModPersister* ObjectPersister() const { return _persister; }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        ModifierCoreController::Describe(t);
        t.Field("objectKey", &T::objectKey)
            .Field("structureIds", &T::structureIds)
            .Check([](const PtdObjectsModifierController& c, platform::DataCheck& check) {
                if (c.structureIds.empty())
                    check.Error("structureIds", "is empty: the showroom shows nothing");
                for (size_t i = 0; i < c.structureIds.size(); ++i) {
                    const std::string field = "structureIds[" + std::to_string(i) + "]";
                    if (c.structureIds[i].id.empty()) check.Error(field + ".id", "is empty");
                    if (!c.structureIds[i].structure) check.Error(field + ".structure", "is not set");
                }
            });
    }

    std::string objectKey;
    std::vector<ObjectStructureId> structureIds;

private:
    ModifierConstants _constant;
    PtdObjectModPersister* _persister = nullptr;
};

}  // namespace tumblewick::modifier
