// Scene and template files through the content catalog: every registered type of the engine
// and the game, plus a probe with a field of every kind a component can have. The input is a
// scene file, then up to two template files ("t0", "t1"), separated by NUL bytes.
//
// A file either is refused with errors that name it, or it builds; what was built writes its
// fields back in a form that reads again to the same values, and a template's clone keeps no
// reference into the prototype it was copied from.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector.h"
#include "platform/scene/Binding.h"
#include "platform/scene/Clone.h"
#include "platform/scene/ContentCatalog.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Log.h"
#include "platform/ui/Button.h"
#include "support/FuzzCheck.h"
#include "support/FuzzFolder.h"

namespace {

using platform::Json;
using platform::SceneObject;

enum class ProbeMood { Calm = 0, Happy = 1 };

struct ProbeStep {
    int m_frames = 1;
    SceneObject* m_at = nullptr;
    std::vector<platform::Binding> m_calls;

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_frames", &T::m_frames).Field("m_at", &T::m_at).Field("m_calls", &T::m_calls);
    }
};

class FuzzProbe : public platform::Component {
public:
    SceneObject* m_object = nullptr;
    platform::RectTransform* m_rect = nullptr;
    platform::Button* m_button = nullptr;
    std::vector<SceneObject*> m_objects;
    platform::TemplateRef m_template;
    platform::Binding m_call;
    std::vector<ProbeStep> m_steps;
    std::optional<float> m_delay;
    std::uint8_t m_small = 0;
    std::int64_t m_big = 0;
    ProbeMood m_mood = ProbeMood::Calm;
    platform::Color m_color;
    platform::Vec3 m_offset;

    void Poke() {}
    void Say(const std::string&) {}
    void Take(SceneObject*) {}

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_object", &T::m_object)
            .Field("m_rect", &T::m_rect)
            .Field("m_button", &T::m_button)
            .Field("m_objects", &T::m_objects)
            .Field("m_template", &T::m_template)
            .Field("m_call", &T::m_call)
            .Field("m_steps", &T::m_steps)
            .Field("m_delay", &T::m_delay)
            .Field("m_small", &T::m_small)
            .Field("m_big", &T::m_big)
            .Field("m_mood", &T::m_mood)
            .Field("m_color", &T::m_color)
            .Field("m_offset", &T::m_offset)
            .Method("Poke", &T::Poke)
            .Method("Say", &T::Say)
            .Method("Take", &T::Take);
    }
};

}  // namespace

POSY_REGISTER_TYPE(FuzzProbe)

namespace {

constexpr std::size_t kFiles = 3;  // the scene, then the templates t0 and t1

std::vector<std::string_view> SplitAtNul(std::string_view input) {
    std::vector<std::string_view> parts;
    while (parts.size() + 1 < kFiles) {
        const std::size_t nul = input.find('\0');
        if (nul == std::string_view::npos) break;
        parts.push_back(input.substr(0, nul));
        input.remove_prefix(nul + 1);
    }
    parts.push_back(input);
    return parts;
}

// Every field of every component below `root` that a file set (it no longer writes as a new
// component's does), written and read into a new component against the same objects and
// templates, must read without error and write the same again.
void RequireFieldsReadBack(SceneObject& root, const platform::ReferenceScope& scope) {
    root.Visit([&](SceneObject& object) {
        for (const auto& component : object.Components()) {
            const platform::Component& described = *component;
            const platform::TypeInfo* info = platform::TypeRegistry::Instance().Find(typeid(described));
            fuzz::Require(info && info->create, "every component read from a file is of a described type");
            const std::unique_ptr<platform::Component> untouched = info->create();
            const std::unique_ptr<platform::Component> readBack = info->create();
            platform::ReadContext context("written form", true, &scope);
            context.SetObjectPath(object.Path());
            std::vector<const platform::FieldInfo*> set;
            for (const platform::FieldInfo& field : info->fields) {
                const Json written = field.write(component.get());
                if (written == field.write(untouched.get())) continue;
                set.push_back(&field);
                const platform::FieldScope at(context, info->name + "." + field.name);
                field.read(readBack.get(), written, context);
            }
            context.ResolveDeferred();
            if (!context.Ok()) fuzz::Fail("what a component writes reads again: " + context.Errors().front());
            for (const platform::FieldInfo* field : set) {
                if (field->write(readBack.get()) != field->write(component.get())) {
                    fuzz::Fail("what a component writes reads again as the same: " + info->name + "." +
                               field->name + " was " + field->write(component.get()).dump() + ", then " +
                               field->write(readBack.get()).dump());
                }
            }
        }
        return true;
    });
}

// Every field below `object`, as written, in hierarchy order. References are written as paths,
// so a copy under the same names writes what its original writes.
void AppendWrittenFields(const SceneObject& object, std::vector<Json>& fields) {
    for (const auto& component : object.Components()) {
        const platform::Component& described = *component;
        const platform::TypeInfo* info = platform::TypeRegistry::Instance().Find(typeid(described));
        for (const platform::FieldInfo& field : info->fields) fields.push_back(field.write(component.get()));
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) AppendWrittenFields(*object.Child(i), fields);
}

std::vector<Json> WrittenFields(const SceneObject& root) {
    std::vector<Json> fields;
    AppendWrittenFields(root, fields);
    return fields;
}

bool NamesItsFile(const std::string& error) {
    for (const char* file :
         {"content/scenes/Fuzz.json: ", "content/templates/t0.json: ", "content/templates/t1.json: "}) {
        if (error.starts_with(file)) return true;
    }
    return false;
}

void CheckTemplate(platform::ContentCatalog& catalog, const char* name,
                   const platform::RootsScope::TemplateLookup& templates) {
    const SceneObject* prototype = catalog.Template(name);
    if (!prototype) return;
    // A copy of a copy, with the first copy gone: a reference still pointing into it would
    // be read after it was freed when the second copy writes its fields.
    std::unique_ptr<SceneObject> copy = platform::CloneObject(*prototype);
    std::unique_ptr<SceneObject> copyOfCopy = platform::CloneObject(*copy);
    copy.reset();
    fuzz::Require(WrittenFields(*copyOfCopy) == WrittenFields(*prototype),
                  "a clone has its original's values");
    platform::RootsScope scope({copyOfCopy.get()}, templates);
    RequireFieldsReadBack(*copyOfCopy, scope);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const fuzz::FuzzFolder& scratch = fuzz::FuzzFolder::Instance();
    scratch.Clear();
    const std::vector<std::string_view> files = SplitAtNul(fuzz::AsText(data, size));
    fuzz::WriteBytes(scratch / "content/scenes/build.json", R"({"scenes": ["Fuzz"], "start": "Fuzz"})");
    fuzz::WriteBytes(scratch / "content/scenes/Fuzz.json", files[0]);
    for (std::size_t i = 1; i < files.size(); ++i) {
        fuzz::WriteBytes(scratch / ("content/templates/t" + std::to_string(i - 1) + ".json"), files[i]);
    }
    const platform::ScopedLogCapture quiet;  // refusals are expected by the thousand
    platform::ContentCatalog catalog(scratch / "content");
    std::vector<std::string> errors;
    fuzz::Require(catalog.LoadBuildList(errors), "the fixed build list loads");

    std::optional<platform::ISceneSource::BuiltScene> scene = catalog.ReadScene("Fuzz", errors);
    fuzz::Require(scene.has_value() == errors.empty(), "a scene builds exactly when it has no error");
    for (const std::string& error : errors) fuzz::Require(NamesItsFile(error), "every error names its file");

    const platform::RootsScope::TemplateLookup templates = [&](std::string_view name) {
        return catalog.Template(name);
    };
    if (scene) {
        std::vector<SceneObject*> roots;
        for (const auto& root : scene->roots) roots.push_back(root.get());
        const platform::RootsScope scope(roots, templates);
        for (SceneObject* root : roots) RequireFieldsReadBack(*root, scope);
    }
    CheckTemplate(catalog, "t0", templates);
    CheckTemplate(catalog, "t1", templates);
    return 0;
}
