/*
 * Supplies the components and records that the scene tests read, write and check. Each Describe
 * hands member names and pointers to a TypeBuilder, and those strings are the keys and method
 * names content files use, so a rename has to reach the files and the expected error texts too.
 * FixtureFields nests FixtureSound to cover records and lists of records, FixtureListener is what
 * bindings call, and FixtureRules nests FixtureSpan so that checks run on a record and on a
 * component.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/input/PointerEvents.h"
#include "platform/scene/Binding.h"
#include "platform/scene/TemplateRef.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Image.h"

// Component and record types the scene fixtures are written in: one field of every kind.
namespace platform::scene_test {

// The gap at 1 keeps Busy's number apart from its position in the list, so mixing up the two shows
// in a test.
enum class FixtureMood { Calm = 0, Busy = 2 };

struct FixtureSound {
    std::string m_id;
    float m_volume = 1.0f;
    SceneObject* m_source = nullptr;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_id", &T::m_id).Field("m_volume", &T::m_volume).Field("m_source", &T::m_source);
    }
};

class FixtureFields : public Component {
public:
    int m_count = 0;
    float m_speed = 0.5f;  // a default the file may leave alone
    std::string m_label;
    bool m_isOn = false;
    FixtureMood m_mood = FixtureMood::Calm;
    Vec2 m_offset;
    Vec3 m_spot;
    Color m_tint;
    FixtureSound m_sound;
    std::vector<FixtureSound> m_sounds;
    std::vector<int> m_ids;
    SceneObject* m_other = nullptr;
    RectTransform* m_area = nullptr;
    Image* m_image = nullptr;
    // An interface rather than a component class: the reference is met by a component that
    // implements it, such as the Button in the shop scene.
    IPointerClickHandler* m_clickable = nullptr;
    TemplateRef m_template;
    std::vector<Binding> m_onDone;

    // Not described, so clones start afresh: how often and where the creation step ran.
    int awakeCount = 0;
    Vec3 awakeWorldPosition;

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_count", &T::m_count)
            .Field("m_speed", &T::m_speed)
            .Field("m_label", &T::m_label)
            .Field("m_isOn", &T::m_isOn)
            .Field("m_mood", &T::m_mood)
            .Field("m_offset", &T::m_offset)
            .Field("m_spot", &T::m_spot)
            .Field("m_tint", &T::m_tint)
            .Field("m_sound", &T::m_sound)
            .Field("m_sounds", &T::m_sounds)
            .Field("m_ids", &T::m_ids)
            .Field("m_other", &T::m_other)
            .Field("m_area", &T::m_area)
            .Field("m_image", &T::m_image)
            .Field("m_clickable", &T::m_clickable)
            .Field("m_template", &T::m_template)
            .Field("m_onDone", &T::m_onDone);
    }

protected:
    // The position is copied at the moment of the call, so moving the object later does not change
    // what a test sees.
    void Awake() override {
        ++awakeCount;
        awakeWorldPosition = Transform().WorldPosition();
    }
};

// The target of bindings: each call is written down as "Method:argument".
class FixtureListener : public Component {
public:
    std::vector<std::string> calls;

    void Ping() { calls.push_back("Ping"); }
    void Say(const std::string& text) { calls.push_back("Say:" + text); }
    // A null object is written as "Point:none", so a call without an object still leaves an entry.
    void Point(SceneObject* object) {
        calls.push_back("Point:" + (object ? object->Path() : std::string("none")));
    }
    void Paint(Image* image) {
        calls.push_back("Paint:" + (image ? image->Object()->Path() : std::string("none")));
    }

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Method("Ping", &T::Ping)
            .Method("Say", &T::Say)
            .Method("Point", &T::Point)
            .Method("Paint", &T::Paint);
    }
};

// Rules beyond the field types, on a record and on a component.
struct FixtureSpan {
    int m_from = 0;
    int m_to = 0;

    // Equal ends pass, so a default span of 0 to 0 is valid; 3 to 2 gives an error on m_from.
    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_from", &T::m_from)
            .Field("m_to", &T::m_to)
            .Check([](const FixtureSpan& s, DataCheck& check) {
                if (s.m_from > s.m_to) check.Error("m_from", "is above m_to");
            });
    }
};

class FixtureRules : public Component {
public:
    std::vector<FixtureSpan> m_spans;
    std::string m_nextScene;
    SceneObject* m_partner = nullptr;

    // The three rules are independent and report in this order, so one component can give several
    // errors. Content() may be null, and then the scene name is not checked; a null m_partner is
    // accepted as well.
    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_spans", &T::m_spans)
            .Field("m_nextScene", &T::m_nextScene)
            .Field("m_partner", &T::m_partner)
            .Check([](const FixtureRules& c, DataCheck& check) {
                if (c.m_spans.empty()) check.Error("m_spans", "needs at least one span");
                if (check.Content() && !check.Content()->HasScene(c.m_nextScene)) {
                    check.Error("m_nextScene", "\"" + c.m_nextScene + "\" is not in the build list");
                }
                // References are resolved before the rules run.
                if (c.m_partner && !c.m_partner->GetComponent<FixtureFields>()) {
                    check.Error("m_partner", "has no FixtureFields");
                }
            });
    }
};

// The content folders below tests/platform/scene/fixtures.
std::string FixtureContent(const std::string& name);

}  // namespace platform::scene_test
