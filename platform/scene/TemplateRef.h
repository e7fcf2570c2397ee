#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace platform {

// A reference to a template of the content, by its name ("aisledata/fruit").
struct TemplateRef {
    std::string name;
    const SceneObject* prototype = nullptr;

    explicit operator bool() const { return prototype != nullptr; }
};

template <>
struct FieldCodec<TemplateRef> {
    static void Read(const Json& j, TemplateRef& out, ReadContext& ctx);
    static std::string TypeName() { return "template name"; }
    static void Write(const TemplateRef& v, Json& out) {
        if (!v.name.empty()) detail::SetString(out, v.name);
    }
    static void Copy(const TemplateRef& from, TemplateRef& to, const CloneMap&) { to = from; }
};

}  // namespace platform
