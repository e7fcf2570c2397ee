#pragma once

#include <map>
#include <string_view>

#include "src/shell/LocaleCode.h"

namespace quorvane::locale {

struct LocaleConstant {
    // Shown for a missing id or text.
    static constexpr std::string_view NotFoundLocaleText = "??";
    // Each language's name as a user would see it. The picker's buttons carry their own labels.
    static inline const std::map<LocaleCode, std::string_view> LocaleStrings = {
        {LocaleCode::en, "English"},    {LocaleCode::es, "español"},  {LocaleCode::it, "italiano"},
        {LocaleCode::nl, "Nederlands"}, {LocaleCode::de, "Deutsche"}, {LocaleCode::ch, "中文"},
        {LocaleCode::jp, "日本語"},     {LocaleCode::fr, "français"}, {LocaleCode::ru, "ру\u0301сский"},
        {LocaleCode::pt, "Portuguese"}, {LocaleCode::sv, "Swedish"},  {LocaleCode::ar, "عربى"}};
};

}  // namespace quorvane::locale
