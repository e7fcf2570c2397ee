#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"
#include "src/modifier/ModifierActiveObject.h"
#include "src/modifier/ModifierObjectModel.h"

namespace tumblewick::modifier {

// "objectsData.txt": the looks of the decorated objects and the active one of each group.
struct ObjectModPersisterData {
    std::vector<ModifierObjectModel> savedObjectData;
    std::vector<ModifierActiveObject> activeObjectData;

    void ResetData();
    // Nothing when that id is stored already.
    void AddObject(const ModifierObjectModel& model);
    const ModifierObjectModel* FindObjectById(const std::string& id) const;
    void AddActiveObject(const ModifierActiveObject& active) { activeObjectData.push_back(active); }
    // The first stored model with that id takes the look; nothing when there is none.
    void UpdateObject(const ModifierObjectModel& model);
    void UpdateActiveObjectData(const std::string& key, const std::string& id);
    void RemoveObject(const ModifierObjectModel& model);
    void RemoveActiveObjectData(const std::string& key);
    // Empty when the group has no entry.
    std::string FindActiveObjectByKey(const std::string& key) const;
    bool HasActiveObject(const std::string& key) const;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("savedObjectData", &T::savedObjectData).Field("activeObjectData", &T::activeObjectData);
    }
};

}  // namespace tumblewick::modifier
