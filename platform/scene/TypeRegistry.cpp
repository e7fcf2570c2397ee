#include "platform/scene/TypeRegistry.h"

#include <cxxabi.h>

#include <cstdlib>

#include "platform/services/Assert.h"

namespace platform {

const FieldInfo* TypeInfo::FindField(std::string_view field) const {
    for (const FieldInfo& f : fields) {
        if (f.name == field) return &f;
    }
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view method) const {
    for (const MethodInfo& m : methods) {
        if (m.name == method) return &m;
    }
    return nullptr;
}

TypeRegistry& TypeRegistry::Instance() {
    static TypeRegistry registry;
    return registry;
}

namespace {
std::string TwiceRegistered(const TypeInfo& first, const TypeInfo& second) {
    return "the type name \"" + second.name + "\" is registered twice " +
           (first.type == second.type
                ? "for the same class: register a type once, from its own .cpp file"
                : "for two classes (one class name in two namespaces?): register one of them under a name "
                  "of its own");
}
}  // namespace

const TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info) {
    const auto taken = byName_.find(info->name);
    if (!POSY_ASSERT(taken == byName_.end(), TwiceRegistered(*taken->second, *info))) {
        // Files keep meaning the first; a class registered again keeps its first description.
        if (taken->second->type == info->type) return *taken->second;
    }
    const TypeInfo* raw = info.get();
    owned_.push_back(std::move(info));
    byType_[raw->type] = raw;
    byName_.emplace(raw->name, raw);
    return *raw;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

std::vector<const TypeInfo*> TypeRegistry::All() const {
    std::vector<const TypeInfo*> all;
    for (const auto& [name, info] : byName_) all.push_back(info);
    return all;
}

namespace detail {

const char* JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        default:
            return "an unknown value";
    }
}

bool ReadVec(const Json& j, float* out, int n, const char* const* keys, ReadContext& ctx, const char* what) {
    float values[4] = {};
    // A number past the float range would turn into infinity, which no file can hold.
    const auto component = [&](const Json& c, float& into) {
        if (!c.is_number()) {
            ctx.Error(std::string("expected ") + what + " of numbers");
            return false;
        }
        if (!NumberFits<float>(c)) {
            ctx.Error("the number " + c.dump() + " is out of range");
            return false;
        }
        into = c.get<float>();
        return true;
    };
    if (j.is_array() && static_cast<int>(j.size()) == n) {
        for (int i = 0; i < n; ++i) {
            if (!component(j[static_cast<size_t>(i)], values[i])) return false;
        }
    } else if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            values[i] = out[i];
            auto it = j.find(keys[i]);
            if (it != j.end() && !component(*it, values[i])) return false;
        }
    } else {
        ctx.Error(std::string("expected ") + what + ", got " + JsonKind(j));
        return false;
    }
    for (int i = 0; i < n; ++i) out[i] = values[i];
    return true;
}

std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

void DeferObject(const Json& j, ReadContext& ctx, std::function<void(SceneObject*, ReadContext&)> assign) {
    if (j.is_null()) {
        assign(nullptr, ctx);
        return;
    }
    if (!j.is_string()) {
        ctx.Error(std::string("expected a reference (an object path), got ") + JsonKind(j));
        return;
    }
    if (!ctx.Scope()) {
        ctx.Error("references are not allowed here");
        return;
    }
    std::string path = j.get<std::string>();
    ctx.Defer([path, assign = std::move(assign)](ReadContext& c) {
        SceneObject* target = c.Scope()->FindObject(path);
        if (!target) {
            c.Error("reference to a missing object \"" + path + "\"");
            return;
        }
        assign(target, c);
    });
}

void ReadRecord(const TypeInfo& info, void* instance, const Json& j, ReadContext& ctx) {
    if (!j.is_object()) {
        ctx.Error(std::string("expected an object, got ") + JsonKind(j));
        return;
    }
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
        DataCheck check(ctx);
        for (const auto& rule : info.checks) rule(instance, check);
    }
}

Json WriteRecord(const TypeInfo& info, const void* instance) {
    Json j = Json::object();
    for (const FieldInfo& f : info.fields) j[f.name] = f.write(instance);
    return j;
}

void WriteRecordText(const TypeInfo& info, const void* instance, std::string& out) {
    out += '{';
    bool first = true;
    for (const FieldInfo& f : info.fields) {
        if (!first) out += ',';
        first = false;
        AppendJsonString(f.name, out);
        out += ':';
        f.writeText(instance, out);
    }
    out += '}';
}

void CopyRecord(const TypeInfo& info, const void* from, void* to, const CloneMap& map) {
    for (const FieldInfo& f : info.fields) f.copy(from, to, map);
}

}  // namespace detail

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    if (detail::ReadVec(j, v, 2, keys, ctx, "a 2D vector")) out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, out.z};
    if (j.is_array() && j.size() == 2) {  // a 2D vector keeps z at 0
        v[2] = 0.0f;
        if (detail::ReadVec(j, v, 2, keys, ctx, "a vector")) out = {v[0], v[1], 0.0f};
        return;
    }
    if (detail::ReadVec(j, v, 3, keys, ctx, "a 3D vector")) out = {v[0], v[1], v[2]};
}

void FieldCodec<Color>::Read(const Json& j, Color& out, ReadContext& ctx) {
    static const char* const keys[] = {"r", "g", "b", "a"};
    if (j.is_string()) {
        const std::string s = j.get<std::string>();
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
            return;
        }
        auto channel = [&](size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    float v[4] = {out.r, out.g, out.b, 1.0f};
    if (j.is_array() && j.size() == 3) {
        if (detail::ReadVec(j, v, 3, keys, ctx, "a colour")) out = {v[0], v[1], v[2], 1.0f};
        return;
    }
    v[3] = out.a;
    if (detail::ReadVec(j, v, 4, keys, ctx, "a colour")) out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<SceneObject*>::Read(const Json& j, SceneObject*& out, ReadContext& ctx) {
    detail::DeferObject(j, ctx, [&out](SceneObject* target, ReadContext&) { out = target; });
}

void FieldCodec<RectTransform*>::Read(const Json& j, RectTransform*& out, ReadContext& ctx) {
    detail::DeferObject(
        j, ctx, [&out](SceneObject* target, ReadContext&) { out = target ? &target->Transform() : nullptr; });
}

}  // namespace platform
