/*
 * Keeps one program-wide pointer to a template source and passes lookups by name on to it.
 */
#include "platform/scene/Templates.h"

#include <string>

#include "platform/services/Log.h"

namespace platform {

namespace {
TemplateSource* g_templates = nullptr;
}  // namespace

TemplateSource* Templates() {
    return g_templates;
}

void SetTemplates(TemplateSource* source) {
    // Not owned: the source must outlive its use here or be replaced first.
    g_templates = source;
}

SceneObject* FindTemplate(std::string_view name) {
    if (!g_templates) {
        LogError("no template source, so the template \"" + std::string(name) + "\" cannot be had");
        return nullptr;
    }
    return g_templates->SharedTemplate(name);
}

}  // namespace platform
