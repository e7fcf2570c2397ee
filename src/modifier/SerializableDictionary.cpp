/*
 * Supports the dictionary codec with the JSON work that needs the full library. When reading,
 * DictionaryLists locates the two lists and LogDroppedEntries reports a difference in their
 * lengths. When writing, SetDictionary prepares two empty lists that the codec fills in step, so
 * that equal positions belong together.
 */
#include "src/modifier/SerializableDictionary.h"

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace platform::detail {

bool DictionaryLists(const Json& j, const Json*& keys, const Json*& values, ReadContext& ctx) {
    // On this path keys and values are not assigned, so the caller must not use them after false.
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object with keyData and valueData, got ") + JsonKind(j));
        return false;
    }
    auto keyIt = j.find("keyData");
    auto valueIt = j.find("valueData");
    // Points into j, so it is valid only while j is alive and unchanged.
    keys = keyIt == j.end() ? nullptr : &*keyIt;
    values = valueIt == j.end() ? nullptr : &*valueIt;
    return true;
}

void SetDictionary(Json& out, Json*& keys, Json*& values) {
    // Discards whatever out held before.
    out = Json::object();
    out["keyData"] = Json::array();
    out["valueData"] = Json::array();
    // Taken after both are in: the object keeps its members in a vector, which an insert moves.
    keys = &out["keyData"];
    values = &out["valueData"];
}

void LogDroppedEntries(size_t keys, size_t values, ReadContext& ctx) {
    const std::string where = ctx.FieldPath().empty() ? ctx.File() : ctx.File() + ": " + ctx.FieldPath();
    // The sizes are unsigned, so the smaller is taken from the larger: 3 keys and 5 values give 2,
    // where 3 - 5 would wrap around.
    const size_t dropped = keys > values ? keys - values : values - keys;
    LogError(where + ": keyData has " + std::to_string(keys) + " entries and valueData " +
             std::to_string(values) + "; the last " + std::to_string(dropped) + " are dropped");
}

}  // namespace platform::detail
