/*
 * Holds one language choice from the scene's data and has it checked where it is described.
 */
#pragma once

#include "platform/scene/TypeRegistry.h"
#include "src/shell/LocaleCode.h"

namespace quorvane::locale {

// One language to load, as the scene lists them.
struct LocaleLangData {
    LocaleCode m_code = LocaleCode::en;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_code", &T::m_code).Check([](const LocaleLangData& data, platform::DataCheck& check) {
            // An enum field can hold a number that none of its members has: 12 gives an empty name
            // and is reported.
            if (LocaleCodeName(data.m_code).empty())
                check.Error("m_code",
                            "is not a language (0 to " + std::to_string(kLocaleCodeNames.size() - 1) + ")");
        });
    }
};

}  // namespace quorvane::locale
