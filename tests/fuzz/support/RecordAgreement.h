#pragma once

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/scene/Json.h"

namespace fuzz {

// Whether a record read from `file` holds what the file says, judged on its written form.
// Numbers may have been rounded to a float field; a vector or colour given as a list is
// written as an object; a colour given as text is not judged. Where the file leaves a key
// out, the record keeps `fresh` (its default) when that is known. Empty when they agree,
// else the first field that does not.
inline std::string Disagreement(const platform::Json& file, const platform::Json& written,
                                const platform::Json* fresh, const std::string& where) {
    using platform::Json;
    if (file.is_number() && written.is_number()) {
        // A float field keeps about seven digits, and nothing below the smallest float.
        const double a = file.get<double>();
        const double b = written.get<double>();
        const bool close = a == b || std::abs(a - b) <= std::max(std::abs(a) * 1e-7, 1e-37);
        return close ? std::string{} : where + ": " + file.dump() + " became " + written.dump();
    }
    if (file.is_array() && (written.is_array() || written.is_object())) {
        if (written.is_array() && file.size() != written.size()) {
            return where + ": the list changed its length";
        }
        std::size_t i = 0;
        for (auto it = written.begin(); it != written.end() && i < file.size(); ++it, ++i) {
            if (auto d = Disagreement(file[i], *it, nullptr, where + "[" + std::to_string(i) + "]");
                !d.empty()) {
                return d;
            }
        }
        return {};
    }
    if (file.is_object() && written.is_object()) {
        for (auto it = written.begin(); it != written.end(); ++it) {
            const std::string at = where + "." + it.key();
            if (auto given = file.find(it.key()); given != file.end()) {
                const Json* inner =
                    fresh && fresh->is_object() && fresh->contains(it.key()) ? &fresh->at(it.key()) : nullptr;
                if (auto d = Disagreement(*given, *it, inner, at); !d.empty()) return d;
            } else if (fresh && fresh->is_object() && fresh->contains(it.key()) &&
                       fresh->at(it.key()) != *it) {
                return at + ": left out of the file, yet not the default";
            }
        }
        return {};
    }
    if (file.is_string() && written.is_object()) return {};
    return file == written ? std::string{} : where + ": " + file.dump() + " became " + written.dump();
}

}  // namespace fuzz
