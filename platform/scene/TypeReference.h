#pragma once

#include <string>

#include "platform/scene/TypeRegistry.h"

namespace platform {

// The component reference, as Markdown: every registered component type and every record its fields
// hold, each with its fields (their types and defaults) and a component's bindable methods. It is read
// from the same descriptions that load scene files, so it says what the files accept;
// `posyvale --list-types` prints it and docs/components.md is that output.
std::string WriteTypeReference(TypeRegistry& registry);

}  // namespace platform
