#pragma once

#include <functional>
#include <string>

#include "platform/scene/CloneMap.h"
#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"

namespace platform {

struct TypeInfo;

// Hands over a described record held in a field: its description and where it is.
using RecordVisitor = std::function<void(const TypeInfo& type, const void* record)>;

// A described record by its description alone, for code that holds a TypeInfo rather than the
// type (saved files, clones, event indexes): the same forms the record's fields take in a scene.
class RecordCodec {
public:
    // Unknown fields are errors when the context is strict; the record's rules run once it is read.
    static void Read(const TypeInfo& info, void* instance, const Json& j, ReadContext& ctx);
    static void Write(const TypeInfo& info, const void* instance, Json& out);
    static Json Write(const TypeInfo& info, const void* instance);
    // The same record as compact JSON text, straight from the fields: what Write(...).dump() gives.
    static void WriteText(const TypeInfo& info, const void* instance, std::string& out);
    static void Copy(const TypeInfo& info, const void* from, void* to, const CloneMap& map);
    // Every described record in the instance's fields, in field order, each before the records it holds.
    static void Visit(const TypeInfo& info, const void* instance, const RecordVisitor& visit);
};

}  // namespace platform
