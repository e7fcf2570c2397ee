#pragma once

#include <string>
#include <vector>

#include "platform/scene/TypeRegistry.h"

namespace platform {

// A method of a component bound in the scene: a button's click, a pointer entry.
//   {"target": "Canvas/Menu", "method": "MenuScreenController.ToGame", "text": "en", "object": "Canvas/Flag"}
// "method" may leave out the type; the first component of the target that has it is used.
struct Binding {
    SceneObject* target = nullptr;
    std::string method;
    BoundArgument argument;
    Component* component = nullptr;
    const MethodInfo* info = nullptr;

    void Invoke() const;
};

void InvokeAll(const std::vector<Binding>& bindings);

template <>
struct FieldCodec<Binding> {
    static void Read(const Json& j, Binding& out, ReadContext& ctx);
    static std::string TypeName() { return "binding"; }
    static void Write(const Binding& v, Json& out);
    static void Copy(const Binding& from, Binding& to, const CloneMap& map);
};

}  // namespace platform
