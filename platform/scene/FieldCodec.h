#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vector.h"
#include "platform/scene/FieldContext.h"
#include "platform/scene/JsonText.h"

namespace platform {

template <class T>
class TypeBuilder;

// How one kind of field value is read from JSON, written back and copied into a
// clone, and what it is called in the component reference (TypeName). Every field
// of every described type goes through one of these.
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

// Appends a field's compact JSON text: straight from the value where the codec
// can (WriteText), else through its JSON tree.
template <class F>
void AppendField(const F& value, std::string& out) {
    if constexpr (requires { FieldCodec<F>::WriteText(value, out); }) {
        FieldCodec<F>::WriteText(value, out);
    } else {
        detail::AppendJsonValue(FieldCodec<F>::Write(value), out);
    }
}

namespace detail {
const char* JsonKind(const Json& j);

// Whether a JSON number can be held by T exactly as written (whole numbers for
// integer types, within range for all).
template <class T>
bool NumberFits(const Json& j) {
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) return std::in_range<T>(j.get<std::uint64_t>());
        if (j.is_number_integer()) return std::in_range<T>(j.get<std::int64_t>());
        const double d = j.get<double>();
        // 2^digits is the first value past max that a double holds exactly.
        return std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
               d < std::ldexp(1.0, std::numeric_limits<T>::digits);
    } else {
        return std::fabs(j.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
    }
}
bool ReadVec(const Json& j, float* out, int n, const char* const* keys, ReadContext& ctx, const char* what);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Read(const Json& j, bool& out, ReadContext& ctx) {
        if (j.is_boolean())
            out = j.get<bool>();
        else
            ctx.Error(std::string("expected true or false, got ") + detail::JsonKind(j));
    }
    static std::string TypeName() { return "true or false"; }
    static Json Write(const bool& v) { return v; }
    static void WriteText(const bool& v, std::string& out) { out += v ? "true" : "false"; }
    static void Copy(const bool& from, bool& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_arithmetic_v<T> && !std::is_same_v<T, bool>>> {
    static void Read(const Json& j, T& out, ReadContext& ctx) {
        if (!j.is_number()) {
            ctx.Error(std::string("expected a number, got ") + detail::JsonKind(j));
            return;
        }
        // Converting a value the type cannot hold is undefined: refuse it instead.
        if (!detail::NumberFits<T>(j)) {
            const double d = j.get<double>();
            const bool fraction = std::is_integral_v<T> && j.is_number_float() && std::floor(d) != d;
            ctx.Error(fraction ? "expected a whole number, got " + j.dump()
                               : "the number " + j.dump() + " is out of range");
            return;
        }
        out = j.get<T>();
    }
    static std::string TypeName() { return std::is_integral_v<T> ? "whole number" : "number"; }
    static Json Write(const T& v) { return v; }
    static void WriteText(const T& v, std::string& out) requires std::is_integral_v<T> {
        if constexpr (std::is_signed_v<T>)
            detail::AppendJsonInteger(v, out);
        else
            detail::AppendJsonUnsigned(v, out);
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

// Enumerations are stored as their integer values.
template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_enum_v<T>>> {
    using U = std::underlying_type_t<T>;
    static void Read(const Json& j, T& out, ReadContext& ctx) {
        U raw{};
        bool ok = true;
        if (!j.is_number_integer()) {
            ctx.Error(std::string("expected an enumeration value (a whole number), got ") +
                      detail::JsonKind(j));
            ok = false;
        } else if (!detail::NumberFits<U>(j)) {
            ctx.Error("the enumeration value " + j.dump() + " is out of range");
            ok = false;
        } else {
            raw = j.get<U>();
        }
        if (ok) out = static_cast<T>(raw);
    }
    static std::string TypeName() { return detail::TypeNameOf(typeid(T)) + " (a whole number)"; }
    static Json Write(const T& v) { return static_cast<U>(v); }
    static void WriteText(const T& v, std::string& out) {
        if constexpr (std::is_signed_v<U>)
            detail::AppendJsonInteger(static_cast<U>(v), out);
        else
            detail::AppendJsonUnsigned(static_cast<U>(v), out);
    }
    static void Copy(const T& from, T& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<std::string> {
    static void Read(const Json& j, std::string& out, ReadContext& ctx) {
        if (j.is_string())
            out = j.get<std::string>();
        else
            ctx.Error(std::string("expected a string, got ") + detail::JsonKind(j));
    }
    static std::string TypeName() { return "text"; }
    static Json Write(const std::string& v) { return v; }
    static void WriteText(const std::string& v, std::string& out) { detail::AppendJsonString(v, out); }
    static void Copy(const std::string& from, std::string& to, const CloneMap&) { to = from; }
};

// Vectors read as [x, y] or {"x": .., "y": ..}; they are written as objects.
template <>
struct FieldCodec<Vec2> {
    static void Read(const Json& j, Vec2& out, ReadContext& ctx);
    static std::string TypeName() { return "vector [x, y]"; }
    static Json Write(const Vec2& v) { return Json{{"x", v.x}, {"y", v.y}}; }
    static void Copy(const Vec2& from, Vec2& to, const CloneMap&) { to = from; }
};

template <>
struct FieldCodec<Vec3> {
    static void Read(const Json& j, Vec3& out, ReadContext& ctx);
    static std::string TypeName() { return "vector [x, y, z]"; }
    static Json Write(const Vec3& v) { return Json{{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
    static void Copy(const Vec3& from, Vec3& to, const CloneMap&) { to = from; }
};

// Colours read as [r, g, b(, a)] in 0..1, {"r",..}, or "#RRGGBB(AA)".
template <>
struct FieldCodec<Color> {
    static void Read(const Json& j, Color& out, ReadContext& ctx);
    static std::string TypeName() { return "colour"; }
    static Json Write(const Color& v) { return Json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}}; }
    static void Copy(const Color& from, Color& to, const CloneMap&) { to = from; }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Read(const Json& j, std::vector<T>& out, ReadContext& ctx) {
        if (!j.is_array()) {
            ctx.Error(std::string("expected a list, got ") + detail::JsonKind(j));
            return;
        }
        // Sized first: deferred references point into the elements.
        out.assign(j.size(), T{});
        for (size_t i = 0; i < j.size(); ++i) {
            FieldScope scope(ctx, "[" + std::to_string(i) + "]");
            FieldCodec<T>::Read(j[i], out[i], ctx);
        }
    }
    static std::string TypeName() { return "list of " + FieldTypeName<T>(); }
    static Json Write(const std::vector<T>& v) {
        Json arr = Json::array();
        for (const T& e : v) arr.push_back(FieldCodec<T>::Write(e));
        return arr;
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
        if (j.is_null()) {
            out.reset();
            return;
        }
        out.emplace();
        FieldCodec<T>::Read(j, *out, ctx);
    }
    static std::string TypeName() { return FieldTypeName<T>() + " or null"; }
    static Json Write(const std::optional<T>& v) { return v ? FieldCodec<T>::Write(*v) : Json(nullptr); }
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
    static Json Write(SceneObject* const& v) { return v ? Json(v->Path()) : Json(nullptr); }
    static void Copy(SceneObject* const& from, SceneObject*& to, const CloneMap& map) { to = map.Map(from); }
};

template <>
struct FieldCodec<RectTransform*> {
    static void Read(const Json& j, RectTransform*& out, ReadContext& ctx);
    static std::string TypeName() { return "object path (its rect)"; }
    static Json Write(RectTransform* const& v) { return v ? Json(v->Owner().Path()) : Json(nullptr); }
    static void Copy(RectTransform* const& from, RectTransform*& to, const CloneMap& map) {
        to = from ? &map.Map(&from->Owner())->Transform() : nullptr;
    }
};

namespace detail {
// Resolves `path` to an object later, and hands it over (nullptr for null).
void DeferObject(const Json& j, ReadContext& ctx, std::function<void(SceneObject*, ReadContext&)> assign);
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
    static Json Write(T* const& v) {
        auto* c = dynamic_cast<Component*>(v);
        return c ? Json(c->Object()->Path()) : Json(nullptr);
    }
    static void Copy(T* const& from, T*& to, const CloneMap& map) {
        auto* component = dynamic_cast<Component*>(from);
        to = component ? dynamic_cast<T*>(map.Map(component)) : from;
    }
};

}  // namespace platform
