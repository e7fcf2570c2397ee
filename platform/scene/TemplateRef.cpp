/*
 * Reads a template's name from JSON and resolves it at once through the context's scope.
 */
#include "platform/scene/TemplateRef.h"

#include <nlohmann/json.hpp>

namespace platform {

void FieldCodec<TemplateRef>::Read(const Json& j, TemplateRef& out, ReadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a template name, got ") + detail::JsonKind(j));
        return;
    }
    // The name is kept even when the lookup fails, so Write still gives it back.
    out.name = j.get<std::string>();
    out.prototype = ctx.Scope() ? ctx.Scope()->FindTemplate(out.name) : nullptr;
    if (!out.prototype) ctx.Error("reference to a missing or broken template \"" + out.name + "\"");
}

}  // namespace platform
