/*
 * Checks the text WriteTypeReference makes from the type registry, by cutting one type's section
 * out of the whole reference and comparing it with the expected Markdown. The registry is one
 * shared instance: the fixture types are looked up without being registered here, while
 * ReferenceStep is registered inside its own test. The comparisons are mostly exact, so a change
 * of wording, column or field order in the writer fails them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/scene/TypeReference.h"
#include "tests/platform/scene/FixtureTypes.h"

namespace platform::scene_test {
namespace {

// The section of one type: its heading down to the next heading, without the blank lines after it.
std::string Section(const std::string& reference, const std::string& type) {
    // The newline after the name keeps a longer type name that merely begins with this one from
    // matching.
    const size_t start = reference.find("### " + type + "\n");
    // The text returned here makes a comparison fail with the missing name in its output.
    if (start == std::string::npos) return "(no section " + type + ")";
    // For the last section find answers npos, and npos minus start is still at least the remaining
    // length, so substr takes everything to the end.
    std::string section = reference.substr(start, reference.find("\n#", start) - start);
    while (!section.empty() && section.back() == '\n') section.pop_back();
    return section;
}

TEST(TypeReference, NamesEveryFieldWithItsTypeAndDefaultAndLinksTheRecordsItHolds) {
    const std::string reference = WriteTypeReference(TypeRegistry::Instance());
    EXPECT_EQ(Section(reference, "FixtureFields"),
              "### FixtureFields\n\n"
              "| Field | Type | Default |\n| --- | --- | --- |\n"
              "| `m_count` | whole number | `0` |\n"
              "| `m_speed` | number | `0.5` |\n"
              "| `m_label` | text | `\"\"` |\n"
              "| `m_isOn` | true or false | `false` |\n"
              "| `m_mood` | FixtureMood (a whole number) | `0` |\n"
              "| `m_offset` | vector [x, y] | `{\"x\": 0, \"y\": 0}` |\n"
              "| `m_spot` | vector [x, y, z] | `{\"x\": 0, \"y\": 0, \"z\": 0}` |\n"
              "| `m_tint` | colour | `{\"r\": 1, \"g\": 1, \"b\": 1, \"a\": 1}` |\n"
              "| `m_sound` | [FixtureSound](#fixturesound) | its defaults |\n"
              "| `m_sounds` | list of [FixtureSound](#fixturesound) | `[]` |\n"
              "| `m_ids` | list of whole number | `[]` |\n"
              "| `m_other` | object path | `null` |\n"
              "| `m_area` | object path (its rect) | `null` |\n"
              "| `m_image` | object path (its Image) | `null` |\n"
              "| `m_clickable` | object path (its IPointerClickHandler) | `null` |\n"
              "| `m_template` | template name | `null` |\n"
              "| `m_onDone` | list of binding | `[]` |");
    // The record a field holds has a section of its own, under the records.
    const size_t records = reference.find("## Records");
    ASSERT_NE(records, std::string::npos);
    // A missing section would answer npos, which is also greater; the content check on the next
    // line is what fails then.
    EXPECT_GT(reference.find("### FixtureSound\n"), records);
    EXPECT_NE(Section(reference, "FixtureSound").find("| `m_volume` | number | `1` |"), std::string::npos);
    EXPECT_LT(reference.find("### FixtureFields\n"), records);
}

TEST(TypeReference, ListsBindableMethodsWithTheirArgument) {
    const std::string section = Section(WriteTypeReference(TypeRegistry::Instance()), "FixtureListener");
    EXPECT_EQ(section,
              "### FixtureListener\n\nNo fields.\n\n"
              "Bindable methods: `Ping()`, `Say(text)`, `Point(object)`, `Paint(object)`.");
}

struct ReferenceStep {
    // 0.1f widened to double would print as 0.10000000149011612, so the expected 0.1 needs the
    // shortest text of the float itself.
    float m_seconds = 0.1f;
    FixtureSpan m_span{2, 5};  // not the record's own defaults, so shown in full
    // A bare bar would end the Markdown table cell, so the default is expected as a \| b.
    std::string m_note = "a | b";

    template <class T>
    static void Describe(TypeBuilder<T>& t) {
        t.Field("m_seconds", &T::m_seconds).Field("m_span", &T::m_span).Field("m_note", &T::m_note);
    }
};

TEST(TypeReference, ShowsFloatsAsWrittenAndARecordsOwnDefaultsInFull) {
    // The type has to be in the registry before the reference is written from it.
    TypeRegistry::Instance().Of<ReferenceStep>();
    EXPECT_EQ(Section(WriteTypeReference(TypeRegistry::Instance()), "ReferenceStep"),
              "### ReferenceStep\n\n"
              "| Field | Type | Default |\n| --- | --- | --- |\n"
              "| `m_seconds` | number | `0.1` |\n"
              "| `m_span` | [FixtureSpan](#fixturespan) | `{\"m_from\": 2, \"m_to\": 5}` |\n"
              "| `m_note` | text | `\"a \\| b\"` |");
}

}  // namespace
}  // namespace platform::scene_test
