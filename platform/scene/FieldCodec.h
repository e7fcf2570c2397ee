#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector.h"
#include "platform/scene/CloneMap.h"
#include "platform/scene/FieldScope.h"
#include "platform/scene/Json.h"
#include "platform/scene/ReadContext.h"

namespace platform {

template <class T>
class TypeBuilder;

// How one kind of field value is read from JSON, written back and copied into a
// clone, and what it is called in the component reference (TypeName). Every field
// of every described type goes through one of these:
//   static void Read(const Json& j, T& out, ReadContext& ctx);
//   static void Write(const T& v, Json& out);                   // out starts as null
//   static void WriteText(const T& v, std::string& out);        // optional: compact JSON text
//   static void Copy(const T& from, T& to, const CloneMap& map);
//   static std::string TypeName();                              // optional: for the reference
// Headers only see the JSON type declared, so the codecs touch JSON values through
// the helpers below or in .cpp files: every described type's file then compiles without
// the whole JSON library.
template <class T, class Enable = void>
struct FieldCodec;

namespace detail {
std::string TypeNameOf(const std::type_info& type);
}  // namespace detail

// What a field's value is, as the component reference names it ("number", "list of SfxData").
// A codec without a TypeName is named after its C++ type.
template <class F>
std::string FieldTypeName() {
    if constexpr (requires { FieldCodec<F>::TypeName(); }) {
        return FieldCodec<F>::TypeName();
    } else {
        return detail::TypeNameOf(typeid(F));
    }
}

namespace detail {
const char* JsonKind(const Json& j);
bool IsNull(const Json& j);
// An error naming what was found instead when `j` is not a list.
bool ExpectList(const Json& j, ReadContext& ctx);
size_t ListSize(const Json& j);
const Json& ListItem(const Json& j, size_t index);
void SetNull(Json& out);
void SetString(Json& out, std::string_view text);
// Makes `out` an empty list; Append adds a null item and hands it out to be written.
void SetList(Json& out);
Json& Append(Json& list);
// The value as compact JSON text, through its JSON tree.
void AppendWritten(void (*write)(const void* value, Json& out), const void* value, std::string& out);
}  // namespace detail

// Appends a field's compact JSON text: straight from the value where the codec
// can (WriteText), else through its JSON tree.
template <class F>
void AppendField(const F& value, std::string& out) {
    if constexpr (requires { FieldCodec<F>::WriteText(value, out); }) {
        FieldCodec<F>::WriteText(value, out);
    } else {
        detail::AppendWritten(
            [](const void* v, Json& j) { FieldCodec<F>::Write(*static_cast<const F*>(v), j); }, &value, out);
    }
}

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, ReadContext& ctx);
    static std::string TypeName() { return "true or false"; }
    static void Write(const bool& v, Json& out);
    static void WriteText(const bool& v, std::string& out) { out += v ? "true" : "false"; }
    static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};

namespace detail {
// Numbers are refused unless the type holds them exactly as written (whole numbers for
// integer types, within range for all). Defined for every arithmetic type but bool.
template <class T>
void ReadNumber(const Json& j, T& out, ReadContext& ctx);
template <class T>
void WriteNumber(const T& v, Json& out);
template <class T>
void AppendNumberText(const T& v, std::string& out);
// An enumeration's value, of its underlying type.
template <class U>
bool ReadEnumValue(const Json& j, U& out, ReadContext& ctx);
}  // namespace detail

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, ReadContext& ctx) { detail::ReadNumber(j, out, ctx); }
    static std::string TypeName() { return std::is_integral_v<T> ? "whole number" : "number"; }
    static void Write(const T& v, Json& out) { detail::WriteNumber(v, out); }
    static void WriteText(const T& v, std::string& out) requires std::is_integral_v<T> {
        detail::AppendNumberText(v, out);
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

// Enumerations are stored as their integer values.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Read(const Json& j, T& out, ReadContext& ctx) {
        U raw{};
        if (detail::ReadEnumValue(j, raw, ctx)) out = static_cast<T>(raw);
    }
    static std::string TypeName() { return detail::TypeNameOf(typeid(T)) + " (a whole number)"; }
    static void Write(const T& v, Json& out) { detail::WriteNumber(static_cast<U>(v), out); }
    static void WriteText(const T& v, std::string& out) { detail::AppendNumberText(static_cast<U>(v), out); }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, ReadContext& ctx);
    static std::string TypeName() { return "text"; }
    static void Write(const std::string& v, Json& out) { detail::SetString(out, v); }
    static void WriteText(const std::string& v, std::string& out);
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};

// Vectors read as [x, y] or {"x": .., "y": ..}; they are written as objects.
template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, ReadContext& ctx);
    static std::string TypeName() { return "vector [x, y]"; }
    static void Write(const Vec2& v, Json& out);
    static void Copy(const Vec2& from, Vec2& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, ReadContext& ctx);
    static std::string TypeName() { return "vector [x, y, z]"; }
    static void Write(const Vec3& v, Json& out);
    static void Copy(const Vec3& from, Vec3& to, const CloneMap&) { to = from; }
};

// Colours read as [r, g, b(, a)] in 0..1, {"r",..}, or "#RRGGBB(AA)".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, ReadContext& ctx);
    static std::string TypeName() { return "colour"; }
    static void Write(const Color& v, Json& out);
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!detail::ExpectList(j, ctx)) return;
        // Sized first: deferred references point into the elements.
        const size_t size = detail::ListSize(j);
        out.assign(size, T{});
        for (size_t i = 0; i < size; ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(detail::ListItem(j, i), out[i], ctx);
        }
    }
    static std::string TypeName() { return "list of " + FieldTypeName<T>(); }
    static void Write(const std::vector<T>& v, Json& out) {
        detail::SetList(out);
        for (const T& e : v) FieldCodec<T>::Write(e, detail::Append(out));
    }
    static void WriteText(const std::vector<T>& v, std::string& out) {
        out += '[';
        for (size_t i = 0; i < v.size(); ++i) {
            if (i) out += ',';
            AppendField(v[i], out);
        }
        out += ']';
    }
    static void Copy(const std::vector<T>& from, std::vector<T>& to, const CloneMap& map) {
        to.assign(from.size(), T{});
        for (size_t i = 0; i < from.size(); ++i) FieldCodec<T>::Copy(from[i], to[i], map);
    }
};

template <class T>
struct FieldCodec<std::optional<T>> {
    static void Read(const Json& j, std::optional<T>& out, ReadContext& ctx) {
        if (detail::IsNull(j)) {
            out.reset();
            return;
        }
        out.emplace();
        FieldCodec<T>::Read(j, *out, ctx);
    }
    static std::string TypeName() { return FieldTypeName<T>() + " or null"; }
    static void Write(const std::optional<T>& v, Json& out) {
        if (v) FieldCodec<T>::Write(*v, out);
    }
    static void WriteText(const std::optional<T>& v, std::string& out) {
        if (v)
            AppendField(*v, out);
        else
            out += "null";
    }
    static void Copy(const std::optional<T>& from, std::optional<T>& to, const CloneMap& map) {
        if (!from) {
            to.reset();
            return;
        }
        to.emplace();
        FieldCodec<T>::Copy(*from, *to, map);
    }
};

// References to scene objects, by path from the top of the scene or template.
template <>
struct FieldCodec<SceneObject*> {
    static void Read(const Json& j, SceneObject*& out, ReadContext& ctx);
    static std::string TypeName() { return "object path"; }
    static void Write(SceneObject* const& v, Json& out);
    static void Copy(SceneObject* const& from, SceneObject*& to, const CloneMap& map) { to = map.Map(from); }
};

template <>
struct FieldCodec<RectTransform*> {
    static void Read(const Json& j, RectTransform*& out, ReadContext& ctx);
    static std::string TypeName() { return "object path (its rect)"; }
    static void Write(RectTransform* const& v, Json& out);
    static void Copy(RectTransform* const& from, RectTransform*& to, const CloneMap& map) {
        to = from ? &map.Map(&from->Owner())->Transform() : nullptr;
    }
};

namespace detail {
// Resolves `path` to an object later, and hands it over (nullptr for null).
void DeferObject(const Json& j, ReadContext& ctx, std::function<void(SceneObject*, ReadContext&)> assign);
void WriteComponentPath(const Component* component, Json& out);
}  // namespace detail

// References to a component of a class or interface: the first match on the named object.
template <class T>
struct FieldCodec<T*, std::enable_if_t<std::is_polymorphic_v<T> && !std::is_same_v<T, SceneObject>>> {
    static void Read(const Json& j, T*& out, ReadContext& ctx) {
        detail::DeferObject(j, ctx, [&out](SceneObject* target, ReadContext& c) {
            out = nullptr;
            if (!target) return;
            out = target->GetComponent<T>();
            if (!out) c.Error("\"" + target->Path() + "\" has no " + detail::TypeNameOf(typeid(T)));
        });
    }
    static std::string TypeName() { return "object path (its " + detail::TypeNameOf(typeid(T)) + ")"; }
    static void Write(T* const& v, Json& out) {
        detail::WriteComponentPath(dynamic_cast<Component*>(v), out);
    }
    static void Copy(T* const& from, T*& to, const CloneMap& map) {
        auto* component = dynamic_cast<Component*>(from);
        to = component ? dynamic_cast<T*>(map.Map(component)) : from;
    }
};

// Every arithmetic type a field may have (bool has a codec of its own; character types hold text).
// clang-format off
#define POSY_FIELD_INTEGER_TYPES(X) \
    X(signed char) X(unsigned char) X(short) X(unsigned short) X(int) X(unsigned) X(long) \
    X(unsigned long) X(long long) X(unsigned long long)
#define POSY_FIELD_NUMBER_TYPES(X) POSY_FIELD_INTEGER_TYPES(X) X(float) X(double) X(long double)
// clang-format on

namespace detail {
#define POSY_DECLARE_NUMBER(T)                                         \
    extern template void ReadNumber<T>(const Json&, T&, ReadContext&); \
    extern template void WriteNumber<T>(const T&, Json&);
#define POSY_DECLARE_INTEGER(T)                                       \
    extern template void AppendNumberText<T>(const T&, std::string&); \
    extern template bool ReadEnumValue<T>(const Json&, T&, ReadContext&);
POSY_FIELD_NUMBER_TYPES(POSY_DECLARE_NUMBER)
POSY_FIELD_INTEGER_TYPES(POSY_DECLARE_INTEGER)
#undef POSY_DECLARE_NUMBER
#undef POSY_DECLARE_INTEGER
}  // namespace detail

}  // namespace platform
