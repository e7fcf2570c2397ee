#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/scene/DataCheck.h"
#include "platform/scene/FieldCodec.h"
#include "platform/scene/RecordCodec.h"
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
// Its operations are plain functions made once per field type and owner type, with the
// member they reach kept beside them: far less code per field than a closure each.
struct FieldInfo {
    struct Ops {
        void (*read)(const FieldInfo&, void* instance, const Json&, ReadContext&);
        void (*write)(const FieldInfo&, const void* instance, Json& out);
        void (*writeText)(const FieldInfo&, const void* instance, std::string& out);
        void (*copy)(const FieldInfo&, const void* from, void* to, const CloneMap&);
        // Each described record the field holds; none for fields that can hold no record.
        void (*visit)(const FieldInfo&, const void* instance, const RecordVisitor&);
    };

    std::string name;
    const Ops* ops = nullptr;
    // The pointer to the member, as bytes: every pointer to a data member fits.
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)] = {};
    // For the component reference: what the value is called, and the record it holds (or none).
    std::string (*typeName)() = nullptr;
    const TypeInfo* (*record)() = nullptr;

    void read(void* instance, const Json& j, ReadContext& ctx) const { ops->read(*this, instance, j, ctx); }
    Json write(const void* instance) const;
    void write(const void* instance, Json& out) const { ops->write(*this, instance, out); }
    void writeText(const void* instance, std::string& out) const { ops->writeText(*this, instance, out); }
    void copy(const void* from, void* to, const CloneMap& map) const { ops->copy(*this, from, to, map); }
};

namespace detail {
// The described records a value of type T holds, if it can hold any; defined below.
template <class T, class Enable = void>
struct FieldVisit {
    static constexpr bool kHoldsRecords = false;
};

// The field operations of a member of type F of a C.
template <class C, class F>
struct FieldOps {
    using Member = F C::*;
    static_assert(sizeof(Member) <= sizeof(FieldInfo::member));

    static Member Of(const FieldInfo& f) {
        Member m;
        std::memcpy(&m, f.member, sizeof m);
        return m;
    }
    static void Read(const FieldInfo& f, void* inst, const Json& j, ReadContext& ctx) {
        FieldCodec<F>::Read(j, static_cast<C*>(inst)->*Of(f), ctx);
    }
    static void Write(const FieldInfo& f, const void* inst, Json& out) {
        FieldCodec<F>::Write(static_cast<const C*>(inst)->*Of(f), out);
    }
    static void WriteText(const FieldInfo& f, const void* inst, std::string& out) {
        AppendField(static_cast<const C*>(inst)->*Of(f), out);
    }
    static void Copy(const FieldInfo& f, const void* from, void* to, const CloneMap& map) {
        FieldCodec<F>::Copy(static_cast<const C*>(from)->*Of(f), static_cast<C*>(to)->*Of(f), map);
    }
    static void Visit(const FieldInfo& f, const void* inst, const RecordVisitor& visit) {
        FieldVisit<F>::Visit(static_cast<const C*>(inst)->*Of(f), visit);
    }
    static constexpr auto VisitOrNone() -> void (*)(const FieldInfo&, const void*, const RecordVisitor&) {
        if constexpr (FieldVisit<F>::kHoldsRecords) {
            return &Visit;
        } else {
            return nullptr;
        }
    }
    static constexpr FieldInfo::Ops kOps{&Read, &Write, &WriteText, &Copy, VisitOrNone()};
};
}  // namespace detail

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
    struct Defaults {
        const TypeInfo* type = nullptr;
        void* (*make)() = nullptr;
        void (*free)(void*) = nullptr;
        explicit operator bool() const { return make != nullptr; }
        Json operator()() const;
    } defaults;
    // Bases the type may be looked at as (TypeBuilder::As), for code that walks records.
    struct Base {
        std::type_index type;
        const void* (*cast)(const void* instance);
    };
    std::vector<Base> bases;

    const FieldInfo* FindField(std::string_view field) const;
    const MethodInfo* FindMethod(std::string_view method) const;
    // The instance as a B, when the type named B as a base it may be looked at as; otherwise none.
    template <class B>
    const B* As(const void* instance) const {
        for (const Base& base : bases) {
            if (base.type == typeid(B)) return static_cast<const B*>(base.cast(instance));
        }
        return nullptr;
    }
};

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
        FieldInfo& field = info_.fields.emplace_back();
        field.name = name;
        field.ops = &detail::FieldOps<C, F>::kOps;
        std::memcpy(field.member, &m, sizeof m);
        field.typeName = &FieldTypeName<F>;
        field.record = &detail::RecordInside<F>::Get;
        return *this;
    }

    // Lets code that walks records (RecordCodec::Visit) look at this type as its base B.
    template <class B>
    TypeBuilder& As() {
        static_assert(std::is_base_of_v<B, C>, "As<B>() names a base of the described type");
        info_.bases.push_back({typeid(B), [](const void* p) -> const void* {
                                   return static_cast<const B*>(static_cast<const C*>(p));
                               }});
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
            info->defaults = {info.get(), []() -> void* { return new T(); },
                              [](void* instance) { delete static_cast<T*>(instance); }};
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
    static void Read(const Json& j, T& out, ReadContext& ctx) { RecordCodec::Read(Info(), &out, j, ctx); }
    static std::string TypeName() { return Info().name; }
    static void Write(const T& v, Json& out) { RecordCodec::Write(Info(), &v, out); }
    // The record's JSON tree, for code that includes the JSON library.
    // (A template, so only callers that do need it whole.)
    template <class J = Json>
    static J Write(const T& v) {
        J j;
        Write(v, j);
        return j;
    }
    static void WriteText(const T& v, std::string& out) { RecordCodec::WriteText(Info(), &v, out); }
    static void Copy(const T& from, T& to, const CloneMap& map) {
        RecordCodec::Copy(Info(), &from, &to, map);
    }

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
namespace detail {
template <class T>
struct FieldVisit<T, std::enable_if_t<DescribedType<T> && !std::is_base_of_v<Component, T>>> {
    static constexpr bool kHoldsRecords = true;
    static void Visit(const T& v, const RecordVisitor& visit) {
        static const TypeInfo& info = TypeRegistry::Instance().Of<T>();
        visit(info, &v);
        RecordCodec::Visit(info, &v, visit);
    }
};

template <class T>
struct FieldVisit<std::vector<T>> {
    static constexpr bool kHoldsRecords = FieldVisit<T>::kHoldsRecords;
    static void Visit(const std::vector<T>& v, const RecordVisitor& visit) {
        for (const T& e : v) FieldVisit<T>::Visit(e, visit);
    }
};

template <class T>
struct FieldVisit<std::optional<T>> {
    static constexpr bool kHoldsRecords = FieldVisit<T>::kHoldsRecords;
    static void Visit(const std::optional<T>& v, const RecordVisitor& visit) {
        if (v) FieldVisit<T>::Visit(*v, visit);
    }
};
}  // namespace detail

}  // namespace platform
