#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ContentIndex.h"
#include "platform/scene/ReadContext.h"
#include "platform/scene/ReferenceScope.h"

namespace platform {

class SceneObject;

// Reports the broken rules of one checked value, at the path it was read from.
class DataCheck {
public:
    explicit DataCheck(ReadContext& ctx) : ctx_(ctx) {}
    // An error naming a field below the checked value ("m_tapData", "m_list[2].m_id").
    void Error(std::string_view field, std::string_view message);
    // The content around the file, or nullptr when the file is read on its own.
    const ContentIndex* Content() const { return ctx_.Content(); }
    // Whether the clip exists; true when the content cannot tell or the file is read on its own.
    bool HasSound(std::string_view name) const { return !Content() || Content()->HasSound(name); }
    // The name of the template file being read; empty for a scene.
    const std::string& TemplateName() const { return ctx_.TemplateName(); }
    // A template of the content, as the file's template references resolve it; nullptr when it is
    // missing or broken (its own errors are reported with it) or the file is read on its own.
    const SceneObject* Template(std::string_view name) const {
        return ctx_.Scope() ? ctx_.Scope()->FindTemplate(name) : nullptr;
    }
    // The top objects of the scene or template being read; empty when there is no scope.
    std::vector<SceneObject*> FileRoots() const {
        return ctx_.Scope() ? ctx_.Scope()->Roots() : std::vector<SceneObject*>{};
    }

private:
    ReadContext& ctx_;
};

}  // namespace platform
