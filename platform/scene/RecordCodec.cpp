/*
 * Reads, writes, copies and visits records of any described type by walking its TypeInfo.
 * Instances arrive as untyped pointers and must be of the type that info describes, because the
 * field functions work on them without a check here. Reading follows the keys of the JSON, while
 * the other operations follow the order of the described fields.
 */
#include "platform/scene/RecordCodec.h"

#include <nlohmann/json.hpp>

#include <string>

#include "platform/scene/DataCheck.h"
#include "platform/scene/FieldScope.h"
#include "platform/scene/JsonText.h"
#include "platform/scene/TypeRegistry.h"

namespace platform {

void RecordCodec::Read(const TypeInfo& info, void* instance, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object, got ") + detail::JsonKind(j));
        return;
    }
    // Fields with no key in the JSON are not read, so they keep the value the instance came with.
    for (auto it = j.begin(); it != j.end(); ++it) {
        const FieldInfo* field = info.FindField(it.key());
        if (!field) {
            if (ctx.StrictFields()) {
                FieldScope scope(ctx, it.key());
                ctx.Error("unknown field of " + info.name);
            }
            continue;
        }
        FieldScope scope(ctx, it.key());
        field->read(instance, it.value(), ctx);
    }
    // A record may live in a list that grows while the file is read, so its rules run now.
    if (!info.checks.empty()) {
        // References put off with Defer are still unresolved at this point, and the rules run even
        // when a field above reported an error.
        DataCheck check(ctx);
        for (const auto& rule : info.checks) rule(instance, check);
    }
}

void RecordCodec::Write(const TypeInfo& info, const void* instance, Json& out) {
    out = Json::object();
    // Indexing adds a null item under the name, so an empty optional, which writes nothing, still
    // keeps its key.
    for (const FieldInfo& f : info.fields) f.write(instance, out[f.name]);
}

Json RecordCodec::Write(const TypeInfo& info, const void* instance) {
    Json j;
    Write(info, instance, j);
    return j;
}

void RecordCodec::WriteText(const TypeInfo& info, const void* instance, std::string& out) {
    out += '{';
    bool first = true;
    for (const FieldInfo& f : info.fields) {
        if (!first) out += ',';
        first = false;
        detail::AppendJsonString(f.name, out);
        out += ':';
        f.writeText(instance, out);
    }
    out += '}';
}

void RecordCodec::Copy(const TypeInfo& info, const void* from, void* to, const CloneMap& map) {
    for (const FieldInfo& f : info.fields) f.copy(from, to, map);
}

void RecordCodec::Visit(const TypeInfo& info, const void* instance, const RecordVisitor& visit) {
    for (const FieldInfo& f : info.fields) {
        // The visit function is optional, and a field without one is passed over silently.
        if (f.ops->visit) f.ops->visit(f, instance, visit);
    }
}

}  // namespace platform
