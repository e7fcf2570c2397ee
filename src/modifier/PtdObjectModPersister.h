/*
 * Declares the store that the showroom's controllers share. Lookups are answered from _data in
 * memory and never touch the disk. Changes have to go through the methods here, because they are
 * what triggers Write. Init must come before the first change, or that change is not saved.
 */
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "src/core/IPersister.h"
#include "src/modifier/ObjectModPersisterData.h"

namespace tumblewick::modifier {

// Keeps "objectsData.txt": the decorated objects and the active one of each group. A first
// run stores the three default cars with car1 active. Every change is written at once.
class PtdObjectModPersister : public platform::Component,
                              public quorvane::core::IPersister<ObjectModPersisterData> {
public:
    static constexpr std::string_view FileName = "objectsData.txt";
    static std::filesystem::path GetPath();

    void Init(quorvane::core::IDataSerializer& serializer) override;
    void Save(quorvane::core::IDataSerializer& serializer) override;
    // A reset leaves both _data and the file as they are.
    void Reset(quorvane::core::IDataSerializer&) override {}
    void StartPersister(quorvane::core::GamePersisters&) override {}

    std::string FindActiveObjectByKey(const std::string& key) const {
        return _data.FindActiveObjectByKey(key);
    }
    bool CheckObjectExist(const std::string& id) const { return _data.FindObjectById(id) != nullptr; }
    std::optional<ModifierObjectModel> FindObjectById(const std::string& id) const;
    void AddObject(const ModifierObjectModel& model);
    void UpdateObject(const ModifierObjectModel& model);
    void DeleteObject(const ModifierObjectModel& model);
    bool CheckActiveObjectExist(const std::string& key) const { return _data.HasActiveObject(key); }
    void AddActiveObject(const ModifierActiveObject& active);
    void UpdateActiveObject(const std::string& key, const std::string& id);
    void DeleteActiveObject(const std::string& key);

    // Refers to the live record, so later changes show through it. It is const because an edit
    // made this way would bypass Write.
    const ObjectModPersisterData& Data() const { return _data; }

    // Registers no fields: the contents come from the saved file through Init, not from a scene.
    template <class T>
    static void Describe(platform::TypeBuilder<T>&) {}

private:
    void Write();

    ObjectModPersisterData _data;
    // Not owned. It must outlive the last change made here, since Write still uses it long after
    // Init has returned.
    quorvane::core::IDataSerializer* _dataSerializer = nullptr;
};

}  // namespace tumblewick::modifier
