/*
 * Holds the in-memory lists behind the object save: looks stored by object id, and one active id
 * per group key. Each method is a linear search or erase built on the HasId and HasKey predicates,
 * and nothing here writes to disk. Adding a look skips an id that is present, updating skips one
 * that is missing, so a caller has to pick the right one of the two.
 */
#include "src/modifier/ObjectModPersisterData.h"

#include <algorithm>

namespace tumblewick::modifier {

namespace {
// The lambda holds a reference to the id, so it must be used while the caller's string is alive
// and unchanged. For RemoveObject this means passing a model that is not itself an element of
// savedObjectData, because erasing moves elements.
auto HasId(const std::string& id) {
    return [&id](const ModifierObjectModel& m) { return m.id == id; };
}
auto HasKey(const std::string& key) {
    return [&key](const ModifierActiveObject& a) { return a.key == key; };
}
}  // namespace

void ObjectModPersisterData::ResetData() {
    savedObjectData.clear();
    activeObjectData.clear();
}

void ObjectModPersisterData::AddObject(const ModifierObjectModel& model) {
    if (!FindObjectById(model.id)) savedObjectData.push_back(model);
}

const ModifierObjectModel* ObjectModPersisterData::FindObjectById(const std::string& id) const {
    auto it = std::find_if(savedObjectData.begin(), savedObjectData.end(), HasId(id));
    // The pointer leads into the vector: adding or removing objects can leave it dangling, so copy
    // the model to keep it.
    return it == savedObjectData.end() ? nullptr : &*it;
}

void ObjectModPersisterData::UpdateObject(const ModifierObjectModel& model) {
    auto it = std::find_if(savedObjectData.begin(), savedObjectData.end(), HasId(model.id));
    if (it != savedObjectData.end()) it->structure = model.structure;
}

void ObjectModPersisterData::UpdateActiveObjectData(const std::string& key, const std::string& id) {
    auto it = std::find_if(activeObjectData.begin(), activeObjectData.end(), HasKey(key));
    // A key without an entry is left alone; a new group has to come in through AddActiveObject.
    if (it != activeObjectData.end()) it->SetActiveObjectID(id);
}

void ObjectModPersisterData::RemoveObject(const ModifierObjectModel& model) {
    // Matches by id alone, so the look inside the passed model plays no part, and each entry with
    // that id goes.
    std::erase_if(savedObjectData, HasId(model.id));
}

void ObjectModPersisterData::RemoveActiveObjectData(const std::string& key) {
    std::erase_if(activeObjectData, HasKey(key));
}

std::string ObjectModPersisterData::FindActiveObjectByKey(const std::string& key) const {
    auto it = std::find_if(activeObjectData.begin(), activeObjectData.end(), HasKey(key));
    // An entry whose id is empty gives the same result as no entry; HasActiveObject tells the two
    // apart.
    return it == activeObjectData.end() ? std::string() : it->activeObjectId;
}

bool ObjectModPersisterData::HasActiveObject(const std::string& key) const {
    return std::any_of(activeObjectData.begin(), activeObjectData.end(), HasKey(key));
}

}  // namespace tumblewick::modifier
