#pragma once

#include <string_view>

namespace platform {

class SceneObject;

// Templates by name at run time ("aisledata/fruit"), for game code that reads a template's own
// components rather than a copy. The content catalogue is the program's source; tests set theirs.
class TemplateSource {
public:
    virtual ~TemplateSource() = default;
    // The shared prototype; none (logged once by the source) when it is missing or broken.
    virtual SceneObject* SharedTemplate(std::string_view name) = 0;
};

TemplateSource* Templates();
void SetTemplates(TemplateSource* source);
// None when no source is set or the template cannot be had.
SceneObject* FindTemplate(std::string_view name);

}  // namespace platform
