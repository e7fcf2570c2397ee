#include "platform/scene/TypeReference.h"

#include <cctype>
#include <charconv>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/scene/JsonText.h"

namespace platform {

namespace {

// A number as short as it reads back: a float field's value shows as the float it is (0.1, not
// 0.10000000149011612).
void AppendNumber(const Json& j, std::string& out) {
    if (!j.is_number_float()) {
        out += j.dump();
        return;
    }
    const double d = j.get<double>();
    char text[32];
    const float f = static_cast<float>(d);
    const auto [end, error] = static_cast<double>(f) == d ? std::to_chars(text, text + sizeof text, f)
                                                          : std::to_chars(text, text + sizeof text, d);
    out.append(text, error == std::errc{} ? end : text);
}

// JSON as an author writes it, with a space after every comma and colon.
void AppendValue(const Json& j, std::string& out) {
    if (j.is_object()) {
        out += '{';
        bool first = true;
        for (auto it = j.begin(); it != j.end(); ++it) {
            if (!first) out += ", ";
            first = false;
            detail::AppendJsonString(it.key(), out);
            out += ": ";
            AppendValue(it.value(), out);
        }
        out += '}';
    } else if (j.is_array()) {
        out += '[';
        for (size_t i = 0; i < j.size(); ++i) {
            if (i) out += ", ";
            AppendValue(j[i], out);
        }
        out += ']';
    } else if (j.is_number()) {
        AppendNumber(j, out);
    } else {
        detail::AppendJsonValue(j, out);
    }
}

// GitHub's anchor of a heading that is one type name.
std::string Anchor(const std::string& name) {
    std::string anchor;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (std::isalnum(u) || c == '_' || c == '-') anchor += static_cast<char>(std::tolower(u));
    }
    return anchor;
}

std::string Link(const std::string& name) {
    return "[" + name + "](#" + Anchor(name) + ")";
}

// A table cell in code: a "|" would end the cell.
std::string Code(const std::string& text) {
    std::string cell = "`";
    for (const char c : text) {
        if (c == '|') cell += '\\';
        cell += c;
    }
    return cell + "`";
}

std::string TypeCell(const FieldInfo& field) {
    std::string name = field.typeName();
    const TypeInfo* record = field.record();
    if (!record) return name;
    // The record's name ends the type's name ("list of SfxData"): link it to its own section.
    const size_t at = name.rfind(record->name);
    if (at != std::string::npos) name.replace(at, record->name.size(), Link(record->name));
    return name;
}

std::string DefaultCell(const FieldInfo& field, const Json& defaults) {
    const auto it = defaults.find(field.name);
    if (it == defaults.end()) return "";
    // A record left as it is made: its own section lists those defaults.
    const TypeInfo* record = field.record();
    if (record && it->is_object() && record->defaults && *it == record->defaults()) return "its defaults";
    std::string value;
    AppendValue(*it, value);
    return Code(value);
}

const char* ArgumentName(MethodArgument argument) {
    switch (argument) {
        case MethodArgument::Text:
            return "text";
        case MethodArgument::Object:
            return "object";
        default:
            return "";
    }
}

void AppendType(const TypeInfo& type, std::string& out) {
    out += "### " + type.name + "\n\n";
    if (type.fields.empty()) {
        out += "No fields.\n\n";
    } else {
        const Json defaults = type.defaults ? type.defaults() : Json::object();
        out += "| Field | Type | Default |\n| --- | --- | --- |\n";
        for (const FieldInfo& field : type.fields) {
            out += "| " + Code(field.name) + " | " + TypeCell(field) + " | " + DefaultCell(field, defaults) +
                   " |\n";
        }
        out += "\n";
    }
    if (!type.methods.empty()) {
        out += "Bindable methods:";
        for (size_t i = 0; i < type.methods.size(); ++i) {
            const MethodInfo& method = type.methods[i];
            out += (i ? ", " : " ") + Code(method.name + "(" + ArgumentName(method.argument) + ")");
        }
        out += ".\n\n";
    }
}

}  // namespace

std::string WriteTypeReference(TypeRegistry& registry) {
    // Records are described when first used, so every record a field holds is reached from the
    // fields, until no new one turns up.
    std::map<std::string, const TypeInfo*> components;
    std::map<std::string, const TypeInfo*> records;
    std::vector<const TypeInfo*> pending = registry.All();
    std::set<const TypeInfo*> seen(pending.begin(), pending.end());
    while (!pending.empty()) {
        const TypeInfo* type = pending.back();
        pending.pop_back();
        (type->component ? components : records)[type->name] = type;
        for (const FieldInfo& field : type->fields) {
            const TypeInfo* record = field.record();
            if (record && seen.insert(record).second) pending.push_back(record);
        }
    }

    std::string out =
        "<!-- Written by `posyvale --list-types`: do not edit. After changing a described type, run "
        "`make docs` and commit this file; on a merge conflict here, take either side and run `make docs`. "
        "-->\n"
        "# Component reference\n\n"
        "Every component type a scene or template file can name, and every record its fields hold, with "
        "the fields a file may give (their types and the defaults a missing field keeps) and the methods "
        "a binding may call. It is written from the same descriptions that load the files. How the files "
        "are written: [scenes.md](scenes.md).\n\n"
        "## Components\n\n";
    for (const auto& [name, type] : components) AppendType(*type, out);
    out +=
        "## Records\n\n"
        "A record is written as a JSON object of its fields; a field left out keeps its default.\n\n";
    for (const auto& [name, type] : records) AppendType(*type, out);
    // One newline at the end, as the file is committed.
    while (out.size() > 1 && out[out.size() - 1] == '\n' && out[out.size() - 2] == '\n') out.pop_back();
    return out;
}

}  // namespace platform
