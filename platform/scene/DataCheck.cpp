/*
 * Reports a broken rule at the checked value's own path, or one field deeper through a temporary
 * scope.
 */
#include "platform/scene/DataCheck.h"

#include <string>

#include "platform/scene/FieldScope.h"

namespace platform {

void DataCheck::Error(std::string_view field, std::string_view message) {
    if (field.empty()) {
        ctx_.Error(message);
        return;
    }
    FieldScope scope(ctx_, std::string(field));
    ctx_.Error(message);
}

}  // namespace platform
