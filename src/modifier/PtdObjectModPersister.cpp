/*
 * Holds the object records in memory and saves the whole set after a change. Init has to run
 * first: it remembers the serializer and fills _data from the file or, when there is none, from
 * defaults. The add, update and delete methods then share one path: change _data, then call Write,
 * which hands the remembered serializer to Save.
 */
#include "src/modifier/PtdObjectModPersister.h"

#include "src/core/PersisterFile.h"
#include "src/modifier/ModifierConstants.h"

namespace tumblewick::modifier {

std::filesystem::path PtdObjectModPersister::GetPath() {
    return quorvane::core::PersisterPath(FileName);
}

void PtdObjectModPersister::Init(quorvane::core::IDataSerializer& serializer) {
    _dataSerializer = &serializer;
    // The defaults are built on every run, before it is known whether a file exists. Each id
    // listed below needs a default in ModifierConstants, because the result is dereferenced at
    // once.
    const ModifierConstants constants;
    ObjectModPersisterData fresh;
    for (const char* id : {"car1", "car2", "car3"}) fresh.AddObject(*constants.GetDefaultObject(id));
    fresh.AddActiveObject(constants.GetDefaultActiveObject());
    _data = quorvane::core::LoadOrCreate<ObjectModPersisterData>(
        serializer, GetPath(), "Object data doesnt exist, create new", std::move(fresh));
}

void PtdObjectModPersister::Save(quorvane::core::IDataSerializer& serializer) {
    serializer.Save(_data, GetPath());
}

// Before Init there is no serializer, so a change stays in memory only.
void PtdObjectModPersister::Write() {
    if (_dataSerializer) Save(*_dataSerializer);
}

// Returns a copy instead of the pointer into _data, so the caller holds nothing that a later add
// or delete could invalidate.
std::optional<ModifierObjectModel> PtdObjectModPersister::FindObjectById(const std::string& id) const {
    const ModifierObjectModel* model = _data.FindObjectById(id);
    return model ? std::optional(*model) : std::nullopt;
}

void PtdObjectModPersister::AddObject(const ModifierObjectModel& model) {
    _data.AddObject(model);
    Write();
}

void PtdObjectModPersister::UpdateObject(const ModifierObjectModel& model) {
    _data.UpdateObject(model);
    Write();
}

void PtdObjectModPersister::DeleteObject(const ModifierObjectModel& model) {
    _data.RemoveObject(model);
    Write();
}

void PtdObjectModPersister::AddActiveObject(const ModifierActiveObject& active) {
    _data.AddActiveObject(active);
    Write();
}

void PtdObjectModPersister::UpdateActiveObject(const std::string& key, const std::string& id) {
    _data.UpdateActiveObjectData(key, id);
    Write();
}

void PtdObjectModPersister::DeleteActiveObject(const std::string& key) {
    _data.RemoveActiveObjectData(key);
    Write();
}

POSY_REGISTER_TYPE(PtdObjectModPersister)

}  // namespace tumblewick::modifier
