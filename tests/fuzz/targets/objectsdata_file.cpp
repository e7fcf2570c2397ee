// "objectsData.txt", the decorated cars and the active one of each group, as its persister loads it.
#include <set>
#include <string>

#include "src/modifier/PtdObjectModPersister.h"
#include "support/LookFileTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using tumblewick::modifier::PtdObjectModPersister;
    return fuzz::FuzzLookFile<PtdObjectModPersister>(data, size, [](const PtdObjectModPersister& cars) {
        for (const auto& model : cars.Data().savedObjectData) {
            std::set<std::string> keys;
            for (const auto& [key, state] : model.structure) {
                fuzz::Require(keys.insert(key).second, "a look names each part once");
            }
        }
    });
}
