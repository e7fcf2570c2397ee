#pragma once

#include <string>
#include <utility>

#include "platform/scene/ReadContext.h"

namespace platform {

// Keeps the field path right on every way out of a nested read.
class FieldScope {
public:
    FieldScope(ReadContext& ctx, std::string name) : ctx_(ctx) { ctx_.PushField(std::move(name)); }
    ~FieldScope() { ctx_.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& ctx_;
};

}  // namespace platform
