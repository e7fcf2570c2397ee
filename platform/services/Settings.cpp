#include "platform/services/Settings.h"

#include <map>

namespace platform {

namespace {
std::map<std::string, std::string, std::less<>>& Table() {
    static std::map<std::string, std::string, std::less<>> table;
    return table;
}
}  // namespace

void SetSetting(std::string_view name, std::string value) {
    Table()[std::string(name)] = std::move(value);
}

const std::string& GetSetting(std::string_view name) {
    static const std::string empty;
    auto it = Table().find(name);
    return it == Table().end() ? empty : it->second;
}

}  // namespace platform
