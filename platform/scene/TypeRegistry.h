#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/FieldCodec.h"
#include "platform/services/Assert.h"

namespace platform {

struct TypeInfo;

namespace detail {
// The described record a field's value holds (itself, or the element of a list or an optional), for the
// component reference; none for other values. Described on first use, as records are.
template <class F>
struct RecordInside {
    static const TypeInfo* Get();
};
template <class T>
struct RecordInside<std::vector<T>> : RecordInside<T> {};
template <class T>
struct RecordInside<std::optional<T>> : RecordInside<T> {};
}  // namespace detail

// One described field: its name and how to read, write and clone it on an instance.
struct FieldInfo {
    std::string name;
    std::function<void(void* instance, const Json&, ReadContext&)> read;
    std::function<Json(const void* instance)> write;
    std::function<void(const void* instance, std::string& out)> writeText;
    std::function<void(const void* from, void* to, const CloneMap&)> copy;
    // For the component reference: what the value is called, and the record it holds (or none).
    std::string (*typeName)() = nullptr;
    const TypeInfo* (*record)() = nullptr;
};

// The argument a scene binding hands to a bound method.
struct BoundArgument {
    std::string text;
    SceneObject* object = nullptr;
};

enum class MethodArgument { None, Text, Object };

struct MethodInfo {
    std::string name;
    MethodArgument argument = MethodArgument::None;
    std::function<void(Component&, const BoundArgument&)> invoke;
};

// A described type: a component type (with a factory and bindable methods) or a plain record.
struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    bool component = false;
    std::function<std::unique_ptr<Component>()> create;  // components that are not abstract
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Rules beyond the field types, in the order described (a base's first).
    std::vector<std::function<void(const void* instance, DataCheck&)>> checks;
    // The fields of a default-made instance, as a file would hold them; empty when the type cannot be
    // made on its own (an abstract class).
    std::function<Json()> defaults;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
};

namespace detail {
void ReadRecord(const TypeInfo& info, void* instance, const Json& j, ReadContext& ctx);
Json WriteRecord(const TypeInfo& info, const void* instance);
// The same record as compact JSON text, straight from the fields: what WriteRecord(...).dump() gives.
void WriteRecordText(const TypeInfo& info, const void* instance, std::string& out);
void CopyRecord(const TypeInfo& info, const void* from, void* to, const CloneMap& map);
}  // namespace detail

// Collects a type's fields and methods. Types describe themselves once:
//   template <class T> static void Describe(TypeBuilder<T>& t) { Base::Describe(t); t.Field("m_x", &T::m_x);
//   }
template <class C>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class F, class Owner>
    TypeBuilder& Field(const char* name, F Owner::*member) {
        if (!POSY_ASSERT(!info_.FindField(name), info_.name + " describes the field \"" + name +
                                                     "\" twice: describe each field once (a Describe that "
                                                     "calls its base's must not repeat the base's fields)")) {
            return *this;
        }
        F C::*m = member;
        info_.fields.push_back(FieldInfo{
            name,
            [m](void* inst, const Json& j, ReadContext& ctx) {
                FieldCodec<F>::Read(j, static_cast<C*>(inst)->*m, ctx);
            },
            [m](const void* inst) { return FieldCodec<F>::Write(static_cast<const C*>(inst)->*m); },
            [m](const void* inst, std::string& out) { AppendField(static_cast<const C*>(inst)->*m, out); },
            [m](const void* from, void* to, const CloneMap& map) {
                FieldCodec<F>::Copy(static_cast<const C*>(from)->*m, static_cast<C*>(to)->*m, map);
            },
            &FieldTypeName<F>, &detail::RecordInside<F>::Get});
        return *this;
    }

    // A rule beyond the field types ("m_minNumber is not above m_maxNumber"), `void(const C&, DataCheck&)`.
    // A component's rules run once the whole file is read and its references resolved, so they may look
    // at other objects; a record's run as soon as it is read. Both at every load and by --check-content.
    template <class Fn>
    TypeBuilder& Check(Fn fn) {
        info_.checks.push_back(
            [fn](const void* inst, DataCheck& check) { fn(*static_cast<const C*>(inst), check); });
        return *this;
    }

    template <class Owner>
    TypeBuilder& Method(const char* name, void (Owner::*fn)()) {
        return AddMethod(name, MethodArgument::None, [fn](C& c, const BoundArgument&) { (c.*fn)(); });
    }
    template <class Owner>
    TypeBuilder& Method(const char* name, void (Owner::*fn)(const std::string&)) {
        return AddMethod(name, MethodArgument::Text, [fn](C& c, const BoundArgument& a) { (c.*fn)(a.text); });
    }
    template <class Owner>
    TypeBuilder& Method(const char* name, void (Owner::*fn)(SceneObject*)) {
        return AddMethod(name, MethodArgument::Object,
                         [fn](C& c, const BoundArgument& a) { (c.*fn)(a.object); });
    }
    // A component of the argument object, looked up when the binding fires.
    template <class Owner, class P>
    TypeBuilder& Method(const char* name, void (Owner::*fn)(P*)) {
        return AddMethod(name, MethodArgument::Object, [fn](C& c, const BoundArgument& a) {
            (c.*fn)(a.object ? a.object->GetComponent<P>() : nullptr);
        });
    }

private:
    template <class Fn>
    TypeBuilder& AddMethod(const char* name, MethodArgument arg, Fn fn) {
        info_.methods.push_back(MethodInfo{name, arg, [fn](Component& c, const BoundArgument& a) {
                                               if (auto* self = dynamic_cast<C*>(&c)) fn(*self, a);
                                           }});
        return *this;
    }
    TypeInfo& info_;
};

template <class T>
concept DescribedType = requires(TypeBuilder<T>& b) {
    T::Describe(b);
};

// Every described type by name and by C++ type.
class TypeRegistry {
public:
    static TypeRegistry& Instance();

    template <class T>
    const TypeInfo& Register(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->type = typeid(T);
        info->component = std::is_base_of_v<Component, T>;
        if constexpr (std::is_base_of_v<Component, T> && !std::is_abstract_v<T>) {
            info->create = [] { return std::make_unique<T>(); };
        }
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            info->defaults = [described = info.get()] {
                const auto instance = std::make_unique<T>();
                return detail::WriteRecord(*described, instance.get());
            };
        }
        TypeBuilder<T> builder(*info);
        T::Describe(builder);
        return Add(std::move(info));
    }

    const TypeInfo* Find(std::string_view name) const;
    const TypeInfo* Find(const std::type_info& type) const;
    // The described type of a C++ type, describing it on first use when it is a plain record.
    template <class T>
    const TypeInfo& Of() {
        if (const TypeInfo* info = Find(typeid(T))) return *info;
        return Register<T>(detail::TypeNameOf(typeid(T)));
    }
    std::vector<const TypeInfo*> All() const;

private:
    const TypeInfo& Add(std::unique_ptr<TypeInfo> info);

    // Descriptions live as long as the registry, as references to them are handed out.
    std::vector<std::unique_ptr<TypeInfo>> owned_;
    std::map<std::string, const TypeInfo*, std::less<>> byName_;
    std::map<std::type_index, const TypeInfo*> byType_;
};

// Registers a type from a static initialiser in its own .cpp file.
#define POSY_REGISTER_TYPE(Type)                                          \
    namespace {                                                           \
    [[maybe_unused]] const ::platform::TypeInfo& posy_registered_##Type = \
        ::platform::TypeRegistry::Instance().Register<Type>(#Type);       \
    }

// Plain records (event data, saved records): a JSON object of their fields, in declaration order.
template <class T>
struct FieldCodec<T, std::enable_if_t<DescribedType<T> && !std::is_base_of_v<Component, T>>> {
    static void Read(const Json& j, T& out, ReadContext& ctx) { detail::ReadRecord(Info(), &out, j, ctx); }
    static Json Write(const T& v) { return detail::WriteRecord(Info(), &v); }
    static void WriteText(const T& v, std::string& out) { detail::WriteRecordText(Info(), &v, out); }
    static void Copy(const T& from, T& to, const CloneMap& map) {
        detail::CopyRecord(Info(), &from, &to, map);
    }
    static std::string TypeName() { return Info().name; }

private:
    // Looked up once: a registry look-up compares type names, and saves walk thousands of records.
    static const TypeInfo& Info() {
        static const TypeInfo& info = TypeRegistry::Instance().Of<T>();
        return info;
    }
};

template <class F>
const TypeInfo* detail::RecordInside<F>::Get() {
    if constexpr (DescribedType<F> && !std::is_base_of_v<Component, F>) {
        return &TypeRegistry::Instance().Of<F>();
    } else {
        return nullptr;
    }
}

}  // namespace platform
