/*
 * Connects scene data to component methods: a binding is read as names, resolved to a component
 * and its method description, and later invoked through them. Resolution waits in the read
 * context's deferred queue, because the target may not exist yet while the JSON is being read.
 * Writing stores the names and paths again, and copying points the binding at the clone's objects.
 */
#include "platform/scene/Binding.h"

#include <nlohmann/json.hpp>

#include "platform/services/Log.h"

namespace platform {

namespace {

// The component of `target` and its method named `method` ("Type.Method" or "Method").
bool ResolveMethod(Binding& b, ReadContext& ctx) {
    // Split at the last dot: "Menu.Open" gives type "Menu" and method "Open", while "Open" leaves
    // the type empty and lets each described component compete.
    const size_t dot = b.method.rfind('.');
    const std::string typeName = dot == std::string::npos ? std::string{} : b.method.substr(0, dot);
    const std::string methodName = dot == std::string::npos ? b.method : b.method.substr(dot + 1);
    for (const auto& c : b.target->Components()) {
        const Component& instance = *c;
        const TypeInfo* info = TypeRegistry::Instance().Find(typeid(instance));
        if (!info || (!typeName.empty() && info->name != typeName)) continue;
        // A component without the method does not end the search; the next one is tried, so
        // component order decides between several matches.
        if (const MethodInfo* m = info->FindMethod(methodName)) {
            b.component = c.get();
            b.info = m;
            return true;
        }
    }
    ctx.Error("\"" + b.target->Path() + "\" has no bindable method \"" + b.method + "\"");
    return false;
}

}  // namespace

void Binding::Invoke() const {
    // Both stay null until the binding resolves, which makes an unresolved one do nothing.
    if (!component || !info) return;
    if (component->Object()->IsDestroyed()) return;
    info->invoke(*component, argument);
}

void InvokeAll(const std::vector<Binding>& bindings) {
    // A copy: a bound method may change the list it came from.
    for (const Binding& b : std::vector<Binding>(bindings)) b.Invoke();
}

void FieldCodec<Binding>::Read(const Json& j, Binding& out, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected a binding object, got ") + detail::JsonKind(j));
        return;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
        const std::string& key = it.key();
        FieldScope scope(ctx, key);
        if (key == "target")
            FieldCodec<SceneObject*>::Read(*it, out.target, ctx);
        else if (key == "method")
            FieldCodec<std::string>::Read(*it, out.method, ctx);
        else if (key == "text")
            FieldCodec<std::string>::Read(*it, out.argument.text, ctx);
        else if (key == "object")
            FieldCodec<SceneObject*>::Read(*it, out.argument.object, ctx);
        else
            ctx.Error("unknown binding key");
    }
    if (out.method.empty()) ctx.Error("a binding needs a \"method\"");
    if (auto t = j.find("target"); t == j.end() || t->is_null()) ctx.Error("a binding needs a \"target\"");
    // Deferred after the target's own resolution, which was queued above; a dangling target was reported
    // there.
    ctx.Defer([&out, hasObject = j.contains("object")](ReadContext& c) {
        // `out` is held by reference, so the Binding must stay at its address until the deferred
        // steps have run.
        if (!out.target || out.method.empty()) return;
        if (!ResolveMethod(out, c)) return;
        if (out.info->argument == MethodArgument::Object && !hasObject) {
            c.Error("method \"" + out.method + "\" takes an object: give \"object\"");
        }
    });
}

void FieldCodec<Binding>::Write(const Binding& v, Json& out) {
    out = Json::object();
    // The resolved component and method are not written, since reading finds them again from the
    // target and the method name.
    out["target"] = v.target ? Json(v.target->Path()) : Json(nullptr);
    out["method"] = v.method;
    if (!v.argument.text.empty()) out["text"] = v.argument.text;
    if (v.argument.object) out["object"] = v.argument.object->Path();
}

void FieldCodec<Binding>::Copy(const Binding& from, Binding& to, const CloneMap& map) {
    // The assignment brings over the names, the text and `info`, which describes the type and fits
    // the copy as well. The three object pointers then go through the map, which leaves null and
    // objects outside the clone as they are.
    to = from;
    to.target = map.Map(from.target);
    to.component = map.Map(from.component);
    to.argument.object = map.Map(from.argument.object);
}

}  // namespace platform
