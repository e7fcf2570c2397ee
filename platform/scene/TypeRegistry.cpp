/*
 * Holds the descriptions of types and looks them up by name or by C++ type, and a description's
 * fields and methods by name. Add takes ownership of a finished description and files it in two
 * maps, where the first entry under a key stays.
 */
#include "platform/scene/TypeRegistry.h"

#include <cxxabi.h>

#include <nlohmann/json.hpp>

#include <cstdlib>

#include "platform/services/Assert.h"

namespace platform {

// The instance is freed through the type's own function, since a void pointer cannot be deleted as
// its class.
Json TypeInfo::Defaults::operator()() const {
    void* instance = make();
    Json fields = RecordCodec::Write(*type, instance);
    free(instance);
    return fields;
}

Json FieldInfo::write(const void* instance) const {
    Json j;
    write(instance, j);
    return j;
}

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
    // Made on the first call, so static initialisers in different .cpp files can register types in
    // any order.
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
    // The first description of a type stays its description, as its name does.
    byType_.try_emplace(raw->type, raw);
    // A second class under a taken name gets no entry here and is found by its C++ type only.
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

// For "platform::SfxData" the last "::" is at 8, so the name starts at 10 and is "SfxData". The
// raw type name stands in when demangling fails.
std::string TypeNameOf(const std::type_info& type) {
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // The demangled text is a malloc buffer owned by the caller, so it is copied before being
    // freed.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    const size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

}  // namespace detail

}  // namespace platform
