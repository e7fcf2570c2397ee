/*
 * Converts single field values between JSON and C++ types, reporting bad input through the
 * ReadContext and leaving the target as it was. The codecs at the end rest on the helpers in
 * detail, where numbers pass a range check before conversion and vectors and colours share one
 * component reader. References take two steps: the read checks the JSON's shape, and a deferred
 * callback later looks the path up and fills the field.
 */
#include "platform/scene/FieldCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/scene/JsonText.h"

namespace platform {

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

bool IsNull(const Json& j) {
    return j.is_null();
}

bool ExpectList(const Json& j, ReadContext& ctx) {
    if (j.is_array()) return true;
    ctx.Error(std::string("expected a list, got ") + JsonKind(j));
    return false;
}

size_t ListSize(const Json& j) {
    return j.size();
}

// The const index operator does no bounds check, so index must be below ListSize.
const Json& ListItem(const Json& j, size_t index) {
    return j[index];
}

void SetNull(Json& out) {
    out = nullptr;
}

void SetString(Json& out, std::string_view text) {
    out = std::string(text);
}

void SetList(Json& out) {
    out = Json::array();
}

// The returned reference is to a new null element and holds only until the list grows again.
Json& Append(Json& list) {
    return list.emplace_back();
}

// A writer that leaves j alone, as the reference codecs do for a null pointer, hands on a JSON
// null.
void AppendWritten(void (*write)(const void* value, Json& out), const void* value, std::string& out) {
    Json j;
    write(value, j);
    AppendJsonValue(j, out);
}

namespace {

// Whether a JSON number can be held by T exactly as written (whole numbers for
// integer types, within range for all).
template <class T>
bool NumberFits(const Json& j) {
    // The unsigned test must come first, because is_number_integer is also true for unsigned
    // values: 18446744073709551615 read as int64 would turn into -1 and pass for a signed type.
    if constexpr (std::is_integral_v<T>) {
        if (j.is_number_unsigned()) return std::in_range<T>(j.get<std::uint64_t>());
        if (j.is_number_integer()) return std::in_range<T>(j.get<std::int64_t>());
        // Whole values written as floats are accepted, so 3.0 fits an int and 3.5 does not. For a
        // 32-bit int the upper bound is 2^31: 2147483647.0 passes and 2147483648.0 is refused.
        const double d = j.get<double>();
        // 2^digits is the first value past max that a double holds exactly.
        return std::floor(d) == d && d >= static_cast<double>(std::numeric_limits<T>::lowest()) &&
               d < std::ldexp(1.0, std::numeric_limits<T>::digits);
    } else {
        // Compared as double, before any narrowing, so 1e39 is refused for a float.
        return std::fabs(j.get<double>()) <= static_cast<double>(std::numeric_limits<T>::max());
    }
}

}  // namespace

template <class T>
void ReadNumber(const Json& j, T& out, ReadContext& ctx) {
    if (!j.is_number()) {
        ctx.Error(std::string("expected a number, got ") + JsonKind(j));
        return;
    }
    // Converting a value the type cannot hold is undefined: refuse it instead.
    if (!NumberFits<T>(j)) {
        const double d = j.get<double>();
        // Picks the message: for a 32-bit int, 2.5 is reported as not whole, while 3e10 has no
        // fraction and is reported as out of range.
        const bool fraction = std::is_integral_v<T> && j.is_number_float() && std::floor(d) != d;
        ctx.Error(fraction ? "expected a whole number, got " + j.dump()
                           : "the number " + j.dump() + " is out of range");
        return;
    }
    out = j.get<T>();
}

template <class T>
void WriteNumber(const T& v, Json& out) {
    out = v;
}

template <class T>
void AppendNumberText(const T& v, std::string& out) {
    if constexpr (std::is_signed_v<T>)
        AppendJsonInteger(v, out);
    else
        AppendJsonUnsigned(v, out);
}

// Stricter than ReadNumber: a float such as 2.0 is refused even though it is whole. Only the range
// of U is checked, not whether the value names an enumerator.
template <class U>
bool ReadEnumValue(const Json& j, U& out, ReadContext& ctx) {
    if (!j.is_number_integer()) {
        ctx.Error(std::string("expected an enumeration value (a whole number), got ") + JsonKind(j));
        return false;
    }
    if (!NumberFits<U>(j)) {
        ctx.Error("the enumeration value " + j.dump() + " is out of range");
        return false;
    }
    out = j.get<U>();
    return true;
}

// The templates are defined in this source file, so other files can link only against the types
// instantiated here; a new number type has to be in the type lists used below.
#define POSY_DEFINE_NUMBER(T)                                   \
    template void ReadNumber<T>(const Json&, T&, ReadContext&); \
    template void WriteNumber<T>(const T&, Json&);
#define POSY_DEFINE_INTEGER(T)                                 \
    template void AppendNumberText<T>(const T&, std::string&); \
    template bool ReadEnumValue<T>(const Json&, T&, ReadContext&);
POSY_FIELD_NUMBER_TYPES(POSY_DEFINE_NUMBER)
POSY_FIELD_INTEGER_TYPES(POSY_DEFINE_INTEGER)
#undef POSY_DEFINE_NUMBER
#undef POSY_DEFINE_INTEGER

bool ReadVec(const Json& j, float* out, int n, const char* const* keys, ReadContext& ctx, const char* what) {
    // Components gather here first, so a bad one halfway through leaves out unchanged. The size
    // also limits n to 4.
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
        // An object may leave out keys, and those components keep their current value: {"y": 5}
        // read over (1, 2) gives (1, 5). Keys outside the list are ignored without an error.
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

// Null is assigned at once, while a path waits until the deferred work runs, so a reference may
// name an object that is not built yet.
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
    // The path is captured by value, so the callback does not depend on j still existing. If the
    // lookup fails, assign is not called and the field keeps its old value.
    ctx.Defer([path, assign = std::move(assign)](ReadContext& c) {
        SceneObject* target = c.Scope()->FindObject(path);
        if (!target) {
            c.Error("reference to a missing object \"" + path + "\"");
            return;
        }
        assign(target, c);
    });
}

// Records the path of the owning object, not which component on it was meant. A null component
// leaves out untouched.
void WriteComponentPath(const Component* component, Json& out) {
    if (component) out = component->Object()->Path();
}

}  // namespace detail

void FieldCodec<bool>::Read(const Json& j, bool& out, ReadContext& ctx) {
    if (j.is_boolean())
        out = j.get<bool>();
    else
        ctx.Error(std::string("expected true or false, got ") + detail::JsonKind(j));
}

void FieldCodec<bool>::Write(const bool& v, Json& out) {
    out = v;
}

void FieldCodec<std::string>::Read(const Json& j, std::string& out, ReadContext& ctx) {
    if (j.is_string())
        out = j.get<std::string>();
    else
        ctx.Error(std::string("expected a string, got ") + detail::JsonKind(j));
}

void FieldCodec<std::string>::WriteText(const std::string& v, std::string& out) {
    detail::AppendJsonString(v, out);
}

// A braced list of pairs that each start with a string becomes a JSON object, not a list of lists.
void FieldCodec<Vec2>::Write(const Vec2& v, Json& out) {
    out = Json{{"x", v.x}, {"y", v.y}};
}

void FieldCodec<Vec3>::Write(const Vec3& v, Json& out) {
    out = Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

void FieldCodec<Color>::Write(const Color& v, Json& out) {
    out = Json{{"r", v.r}, {"g", v.g}, {"b", v.b}, {"a", v.a}};
}

// A null pointer writes nothing, so out must already be null for the file to say null.
void FieldCodec<SceneObject*>::Write(SceneObject* const& v, Json& out) {
    if (v) out = v->Path();
}

void FieldCodec<RectTransform*>::Write(RectTransform* const& v, Json& out) {
    if (v) out = v->Owner().Path();
}

void FieldCodec<Vec2>::Read(const Json& j, Vec2& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    float v[2] = {out.x, out.y};
    if (detail::ReadVec(j, v, 2, keys, ctx, "a 2D vector")) out = {v[0], v[1]};
}

void FieldCodec<Vec3>::Read(const Json& j, Vec3& out, ReadContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, out.z};
    // ReadVec with n = 3 would refuse a list of two. Over (1, 2, 3), the list [4, 5] gives (4, 5,
    // 0), while the object {"x": 4, "y": 5} goes the usual way and keeps z, giving (4, 5, 3).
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
        // The digits are checked before std::stoi sees them, since it throws on text that is not a
        // number and would accept a sign or stop quietly at a bad second digit.
        const bool hex = (s.size() == 7 || s.size() == 9) && s[0] == '#' &&
                         s.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
        if (!hex) {
            ctx.Error("expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"" + s + "\"");
            return;
        }
        // Each pair of digits maps 0..255 to 0..1: "#FF8000" gives red 1, green 128/255 (about
        // 0.502), blue 0, and alpha 1 because no fourth pair is present.
        auto channel = [&](size_t at) {
            return static_cast<float>(std::stoi(s.substr(at, 2), nullptr, 16)) / 255.0f;
        };
        out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
        return;
    }
    // A list of three makes the colour opaque, whatever alpha it had before. Components are not
    // clamped to 0..1.
    float v[4] = {out.r, out.g, out.b, 1.0f};
    if (j.is_array() && j.size() == 3) {
        if (detail::ReadVec(j, v, 3, keys, ctx, "a colour")) out = {v[0], v[1], v[2], 1.0f};
        return;
    }
    // From here an omitted "a" in an object keeps the current alpha instead of becoming 1.
    v[3] = out.a;
    if (detail::ReadVec(j, v, 4, keys, ctx, "a colour")) out = {v[0], v[1], v[2], v[3]};
}

// The callback holds a reference to the field itself, so the field must stay alive and at the same
// address until the deferred work has run.
void FieldCodec<SceneObject*>::Read(const Json& j, SceneObject*& out, ReadContext& ctx) {
    detail::DeferObject(j, ctx, [&out](SceneObject* target, ReadContext&) { out = target; });
}

// Names the object in the file and stores the address of its transform, under the same lifetime
// rule as the object reference above.
void FieldCodec<RectTransform*>::Read(const Json& j, RectTransform*& out, ReadContext& ctx) {
    detail::DeferObject(
        j, ctx, [&out](SceneObject* target, ReadContext&) { out = target ? &target->Transform() : nullptr; });
}

}  // namespace platform
