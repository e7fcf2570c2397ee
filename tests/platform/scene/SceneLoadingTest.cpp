/*
 * Runs content through ContentCatalog and SceneReader and checks the resulting object trees and
 * the exact error texts. Some tests read the fixture folders "shop" and "broken"; others write
 * small JSON files into a scratch folder and point a new catalog at it. The build list is loaded
 * first where a test needs build order or scene names checked, and errors gather in a vector the
 * test passes in. Expected messages start with the name of the content root, so the folder names
 * used here are part of the expectations.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

#include "platform/scene/ContentCatalog.h"
#include "platform/scene/SceneReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "support/ScratchFolder.h"
#include "tests/platform/scene/FixtureTypes.h"

namespace platform::scene_test {
namespace {

using ::testing::ElementsAre;
using ::testing::StartsWith;

// Puts each error on its own line, for the message of a failed check.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// Follows one scene from the build list to its resolved references. Values are checked first on
// the shelf's FixtureFields, then on the images and rects, and last inside the template the scene
// names.
TEST(SceneLoading, AGoodSceneCarriesEveryFieldKind) {
    ContentCatalog catalog(FixtureContent("shop"));
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors)) << Joined(errors);
    // The start scene stands second in the list, which shows that it is named separately and not
    // taken from the order. Shop's buildIndex of 0 below is its place in this list.
    EXPECT_EQ(catalog.BuildOrder(), (std::vector<std::string>{"Shop", "Boot"}));
    EXPECT_EQ(catalog.StartScene(), "Boot");

    auto scene = catalog.ReadScene("Shop", errors);
    ASSERT_TRUE(scene) << Joined(errors);
    EXPECT_TRUE(errors.empty()) << Joined(errors);
    EXPECT_EQ(scene->buildIndex, 0);
    ASSERT_EQ(scene->roots.size(), 2u);
    SceneObject& canvas = *scene->roots[0];
    // FindChild paths start below the object they are called on, while references in the files
    // start at the root, as in "Canvas/Other".
    SceneObject* shelf = canvas.FindChild("Shelf");
    SceneObject* item = canvas.FindChild("Shelf/Item");
    SceneObject* counter = canvas.FindChild("Counter");
    SceneObject* listener = canvas.FindChild("Listener");
    // Stops the test here if an object is missing, since the pointers are dereferenced below.
    ASSERT_TRUE(shelf && item && counter && listener && canvas.FindChild("Go"));

    // Components in file order, with their enabled flags.
    ASSERT_EQ(shelf->Components().size(), 2u);
    EXPECT_EQ(shelf->Components()[0]->TypeName(), "Image");
    // A disabled component is still attached and keeps its place in the list.
    EXPECT_FALSE(shelf->Components()[0]->Enabled());
    EXPECT_EQ(shelf->Components()[1]->TypeName(), "FixtureFields");
    EXPECT_EQ(canvas.GetComponent<CanvasScaler>()->screenMatchMode, ScreenMatchMode::Shrink);

    const auto& f = *shelf->GetComponent<FixtureFields>();
    EXPECT_EQ(f.m_count, 3);
    EXPECT_FLOAT_EQ(f.m_speed, 0.5f);  // left out of the file: the type's default
    EXPECT_EQ(f.m_label, "fruit");
    EXPECT_TRUE(f.m_isOn);
    EXPECT_EQ(f.m_mood, FixtureMood::Busy);
    EXPECT_EQ(f.m_offset, Vec2(1.5f, -2));
    EXPECT_EQ(f.m_spot, Vec3(1, 2, 3));
    // Each pair of hex digits is divided by 255: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(f.m_tint, Color(0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 0xcc / 255.0f));
    EXPECT_EQ(f.m_sound.m_id, "ding");
    EXPECT_FLOAT_EQ(f.m_sound.m_volume, 0.25f);
    // A reference inside a nested record resolves to the same object as the direct reference
    // m_other below.
    EXPECT_EQ(f.m_sound.m_source, item);
    ASSERT_EQ(f.m_sounds.size(), 2u);
    EXPECT_EQ(f.m_sounds[0].m_id, "a");
    EXPECT_FLOAT_EQ(f.m_sounds[0].m_volume, 1.0f);
    // The type's default volume is 1, so this 0 must have been read and not taken for a missing
    // value.
    EXPECT_FLOAT_EQ(f.m_sounds[1].m_volume, 0.0f);
    EXPECT_EQ(f.m_ids, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(f.m_other, item);
    // References to components hold the component on the named object itself, so addresses are
    // compared and not contents.
    EXPECT_EQ(f.m_area, &counter->Transform());
    EXPECT_EQ(f.m_image, item->GetComponent<Image>());
    // The Button pointer is converted to its IPointerClickHandler base for this comparison, so the
    // field must hold that base's address.
    EXPECT_EQ(f.m_clickable, canvas.FindChild("Go")->GetComponent<Button>());
    EXPECT_EQ(f.m_template.name, "Crate");
    EXPECT_EQ(f.m_template.prototype, catalog.Template("Crate"));
    EXPECT_EQ(catalog.Template("Crate"), catalog.Template("Crate"));  // one shared prototype
    ASSERT_EQ(f.m_onDone.size(), 1u);
    // A binding is resolved to both the object and the component on it that has the method; its
    // argument stays as text.
    EXPECT_EQ(f.m_onDone[0].target, listener);
    EXPECT_EQ(f.m_onDone[0].component, listener->GetComponent<FixtureListener>());
    EXPECT_EQ(f.m_onDone[0].argument.text, "done");

    const Image* itemImage = item->GetComponent<Image>();
    EXPECT_EQ(itemImage->color, Color(1, 0.5f, 0, 1));
    EXPECT_FALSE(itemImage->raycastTarget);
    EXPECT_EQ(counter->GetComponent<Image>()->color.a, 128 / 255.0f);

    const RectTransform& c = counter->Transform();
    EXPECT_EQ(c.anchorMin, Vec2(1, 0));
    EXPECT_EQ(c.anchorMax, Vec2(1, 0));
    EXPECT_EQ(c.pivot, Vec2(1, 0));
    EXPECT_EQ(c.anchoredPosition, Vec2(-20, 30));
    EXPECT_EQ(c.sizeDelta, Vec2(200, 80));
    EXPECT_FLOAT_EQ(shelf->Transform().localRotation, 5);
    EXPECT_EQ(shelf->Transform().localScale, Vec3(0.8f, 0.8f, 1));
    const SceneObject& stage = *scene->roots[1];
    EXPECT_FALSE(stage.ActiveSelf());
    // Anchors at opposite corners with a zero sizeDelta make the stage as large as its parent
    // area.
    EXPECT_EQ(stage.Transform().anchorMin, Vec2(0, 0));
    EXPECT_EQ(stage.Transform().anchorMax, Vec2(1, 1));
    EXPECT_EQ(stage.Transform().sizeDelta, Vec2(0, 0));

    // A template's references resolve inside it, templates it names included.
    const auto* crate = catalog.Template("Crate")->GetComponent<FixtureFields>();
    // The expected Lid is the prototype's own child, so a path in a template is resolved within
    // that template.
    EXPECT_EQ(crate->m_other, catalog.Template("Crate")->FindChild("Lid"));
    EXPECT_EQ(crate->m_template.prototype, catalog.Template("sub/Bottle"));
    // The second CheckAll call runs only on failure, to print the errors.
    EXPECT_TRUE(catalog.CheckAll().empty()) << Joined(catalog.CheckAll());
}

// Each broken snippet is the object "Canvas/Thing" of scenes/Broken.json, next to "Canvas/Other"
// (which has a listener and no image); each must give exactly one error naming file, object and field.
TEST(SceneLoading, EachKindOfContentErrorGivesOneErrorNamingFileObjectAndField) {
    struct Case {
        const char* what;
        std::string thing;  // the members of "Canvas/Thing" after its name; empty: no file at all
        std::string error;
    };
    // Each message is the file, the object's path, the place within the object and the reason.
    // Places in lists count from zero, so the second sound is m_sounds[1].
    const std::string at = "content/scenes/Broken.json: Canvas/Thing: ";
    // Range limits follow the field's type: 1e12 is a whole number but too large for an int, and
    // about 2.18e40 fits a double but not a float, whose largest value is about 3.4e38. The
    // reference cases separate a missing object from one that exists but lacks what is needed:
    // "Canvas/Other" is found, yet has no Image and no method "Gone".
    const Case cases[] = {
        {"missing file", "", "content/scenes/Broken.json: file is missing or unreadable"},
        {"unknown component type", R"("components": [{"type": "NoSuchType"}])",
         at + "components[0]: unknown component type \"NoSuchType\""},
        {"unknown field", R"("components": [{"type": "FixtureFields", "m_nope": 1}])",
         at + "FixtureFields.m_nope: unknown field of FixtureFields"},
        {"unknown rect key", R"("rect": {"width": 3})", at + "rect.width: unknown rect key"},
        {"wrong value type", R"("components": [{"type": "FixtureFields", "m_count": "three"}])",
         at + "FixtureFields.m_count: expected a number, got a string"},
        {"fraction for a whole number", R"("components": [{"type": "FixtureFields", "m_count": 2.5}])",
         at + "FixtureFields.m_count: expected a whole number, got 2.5"},
        {"number out of range", R"("components": [{"type": "FixtureFields", "m_count": 1e12}])",
         at + "FixtureFields.m_count: the number 1000000000000.0 is out of range"},
        {"vector component past the float range",
         R"("components": [{"type": "FixtureFields", "m_offset": {"x": 1, "y": 21844674407370959223372036854775807516161}}])",
         at + "FixtureFields.m_offset: the number 2.184467440737096e+40 is out of range"},
        {"enumeration by name", R"("components": [{"type": "FixtureFields", "m_mood": "Busy"}])",
         at + "FixtureFields.m_mood: expected an enumeration value (a whole number), got a string"},
        {"bad colour", R"("components": [{"type": "FixtureFields", "m_tint": "#12345"}])",
         at + "FixtureFields.m_tint: expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got \"#12345\""},
        {"wrong type in a nested record",
         R"("components": [{"type": "FixtureFields", "m_sound": {"m_volume": "loud"}}])",
         at + "FixtureFields.m_sound.m_volume: expected a number, got a string"},
        {"wrong type in a list of records",
         R"("components": [{"type": "FixtureFields", "m_sounds": [{}, {"m_id": 3}]}])",
         at + "FixtureFields.m_sounds[1].m_id: expected a string, got a number"},
        {"dangling object reference",
         R"("components": [{"type": "FixtureFields", "m_other": "Canvas/Ghost"}])",
         at + "FixtureFields.m_other: reference to a missing object \"Canvas/Ghost\""},
        {"dangling reference in a record",
         R"("components": [{"type": "FixtureFields", "m_sound": {"m_source": "Canvas/Ghost"}}])",
         at + "FixtureFields.m_sound.m_source: reference to a missing object \"Canvas/Ghost\""},
        {"object lacking the component",
         R"("components": [{"type": "FixtureFields", "m_image": "Canvas/Other"}])",
         at + "FixtureFields.m_image: \"Canvas/Other\" has no Image"},
        {"missing template", R"("components": [{"type": "FixtureFields", "m_template": "NoSuchTemplate"}])",
         at + "FixtureFields.m_template: reference to a missing or broken template \"NoSuchTemplate\""},
        {"placed from a missing template", R"("template": "NoSuchTemplate")",
         at + "template: reference to a missing or broken template \"NoSuchTemplate\""},
        {"binding to a method that does not exist",
         R"("components": [{"type": "Button", "onClick": [{"target": "Canvas/Other", "method": "Gone"}]}])",
         at + "Button.onClick[0]: \"Canvas/Other\" has no bindable method \"Gone\""},
        {"binding without a target", R"("components": [{"type": "Button", "onClick": [{"method": "Ping"}]}])",
         at + "Button.onClick[0]: a binding needs a \"target\""},
        {"binding to an object method without the object",
         R"("components": [{"type": "Button", "onClick": [{"target": "Canvas/Other", "method": "Point"}]}])",
         at + "Button.onClick[0]: method \"Point\" takes an object: give \"object\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder and catalog for each case keep files and loaded content from carrying over
        // to the next.
        test::ScratchFolder folder;
        const auto root = folder / "content";
        std::filesystem::create_directories(root / "scenes");
        // The empty snippet skips the write, which leaves the folder without the file and gives
        // the "missing file" case.
        if (!c.thing.empty()) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before the catalog reads it. The snippet is pasted after a comma, so it
            // has to hold at least one member.
            std::ofstream(root / "scenes" / "Broken.json")
                << R"({"objects": [{"name": "Canvas", "children": [{"name": "Thing", )" << c.thing
                << R"(}, {"name": "Other", "components": [{"type": "FixtureListener"}]}]}]})";
        }
        ContentCatalog catalog(root);
        std::vector<std::string> errors;
        EXPECT_FALSE(catalog.ReadScene("Broken", errors));
        // ElementsAre with one entry also fails on a follow-up error, so one mistake may not be
        // reported twice.
        EXPECT_THAT(errors, ElementsAre(c.error));
    }

    test::ScratchFolder folder;
    std::filesystem::create_directories(folder / "content/scenes");
    // The comma before the closing brace makes this invalid JSON. Only the start of the message is
    // compared, because the rest is detail about the syntax error.
    std::ofstream(folder / "content/scenes/Broken.json") << R"({"objects": [{"name": "Canvas",}]})";
    std::vector<std::string> errors;
    EXPECT_FALSE(ContentCatalog(folder / "content").ReadScene("Broken", errors));
    EXPECT_THAT(errors, ElementsAre(StartsWith("content/scenes/Broken.json: not valid JSON: ")));
}

// Two crates placed from one template: each a copy under its own name and place, its references
// inside the copy, its template's own rect keys kept where the scene gives none, and objects of
// the scene may refer into it.
TEST(SceneLoading, AnObjectPlacedFromATemplateIsACopyWithItsOwnNameAndRect) {
    test::ScratchFolder folder;
    const auto root = folder / "content";
    std::filesystem::create_directories(root / "scenes");
    // The copy has to be recursive because the crate names another template in a subfolder,
    // "sub/Bottle".
    std::filesystem::copy(std::filesystem::path(FixtureContent("shop")) / "templates", root / "templates",
                          std::filesystem::copy_options::recursive);
    // Left overrides only its position. Right also changes its size and active flag and adds a
    // component and a child, so the two show what is inherited and what is replaced or added.
    std::ofstream(root / "scenes" / "Placed.json") << R"({"objects": [{"name": "Canvas", "children": [
        {"template": "Crate", "name": "Left", "rect": {"pos": [-100, 0]}},
        {"template": "Crate", "name": "Right", "rect": {"pos": [100, 0], "size": [60, 60]}, "active": false,
         "components": [{"type": "FixtureListener"}], "children": [{"name": "Tag"}]},
        {"name": "Pointer", "components": [{"type": "FixtureFields", "m_other": "Canvas/Right/Lid/Knob"}]}]}]})";
    ContentCatalog catalog(root);
    std::vector<std::string> errors;
    auto scene = catalog.ReadScene("Placed", errors);
    ASSERT_TRUE(scene) << Joined(errors);
    SceneObject& canvas = *scene->roots[0];
    SceneObject* left = canvas.FindChild("Left");
    SceneObject* right = canvas.FindChild("Right");
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->Transform().anchoredPosition, Vec2(-100, 0));
    // Size and rotation are absent from Left's rect in the scene, so 120 by 90 and 15 come from
    // the template.
    EXPECT_EQ(left->Transform().sizeDelta, Vec2(120, 90));
    EXPECT_FLOAT_EQ(left->Transform().localRotation, 15);
    EXPECT_EQ(right->Transform().sizeDelta, Vec2(60, 60));
    EXPECT_FALSE(right->ActiveSelf());
    EXPECT_EQ(left->GetComponent<FixtureFields>()->m_count, 7);
    // Both copies are checked against their own Lid; a reference still pointing at the prototype,
    // or at the other copy, would fail.
    EXPECT_EQ(left->GetComponent<FixtureFields>()->m_other, left->FindChild("Lid"));
    EXPECT_EQ(right->GetComponent<FixtureFields>()->m_other, right->FindChild("Lid"));
    // The scene adds one listener to Right, so the other comes from the template: components are
    // appended, not replaced.
    EXPECT_EQ(right->GetComponents<FixtureListener>().size(), 2u);
    EXPECT_NE(right->FindChild("Tag"), nullptr);
    // The path leads through objects that exist only once the template has been copied in, so
    // references must be resolved after that.
    EXPECT_EQ(canvas.FindChild("Pointer")->GetComponent<FixtureFields>()->m_other,
              right->FindChild("Lid/Knob"));
    EXPECT_EQ(catalog.Template("Crate")->Name(), "Crate");  // the prototype is left alone
}

TEST(SceneLoading, TypeRulesRunOnceReferencesResolveAndSeeTheBuildList) {
    test::ScratchFolder folder;
    const auto root = folder / "content";
    std::filesystem::create_directories(root / "scenes");
    std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Menu", "Rules"], "start": "Menu"})";
    std::ofstream(root / "scenes" / "Menu.json") << R"({"objects": []})";
    // Opening the stream empties the file, so each call replaces the rules of the case before.
    // Plain has a listener but no FixtureFields, which makes it the wrong kind of partner.
    const auto write = [&](const std::string& rules) {
        std::ofstream(root / "scenes" / "Rules.json")
            << R"({"objects": [{"name": "Canvas", "children": [{"name": "Thing", "components": [{"type": "FixtureRules", )"
            << rules << R"(}]}, {"name": "Plain", "components": [{"type": "FixtureListener"}]}]}]})";
    };
    const std::string at = "content/scenes/Rules.json: Canvas/Thing: FixtureRules.";
    struct Case {
        const char* what;
        std::string rules;
        std::vector<std::string> errors;
    };
    // The second case fails on 3 above 2. The third breaks two rules at once and expects both
    // errors, in the order the rules are written. In the last, the empty span takes its defaults,
    // 0 to 0, and passes, which leaves the partner as the only fault.
    const Case cases[] = {
        {"all rules kept", R"("m_spans": [{"m_from": 1, "m_to": 2}], "m_nextScene": "Menu")", {}},
        {"a record's rule",
         R"("m_spans": [{"m_from": 3, "m_to": 2}], "m_nextScene": "Menu")",
         {at + "m_spans[0].m_from: is above m_to"}},
        {"a component's rule and the build list",
         R"("m_spans": [], "m_nextScene": "Nowhere")",
         {at + "m_spans: needs at least one span", at + "m_nextScene: \"Nowhere\" is not in the build list"}},
        {"a rule over a resolved reference",
         R"("m_spans": [{}], "m_nextScene": "Menu", "m_partner": "Canvas/Plain")",
         {at + "m_partner: has no FixtureFields"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        write(c.rules);
        // Rules.json has just been rewritten, so each case reads it through a new catalog.
        ContentCatalog catalog(root);
        std::vector<std::string> errors;
        ASSERT_TRUE(catalog.LoadBuildList(errors)) << Joined(errors);
        // A scene that breaks a rule is not returned, even though its JSON and references are
        // sound.
        EXPECT_EQ(catalog.ReadScene("Rules", errors).has_value(), c.errors.empty());
        EXPECT_EQ(errors, c.errors);
        // Read on its own, a file has no build list to hold a scene name against.
        if (c.errors.empty()) continue;
        // LoadBuildList is left out on purpose. The other rules may still report, so only errors
        // about the build list are ruled out.
        ContentCatalog alone(root);
        std::vector<std::string> aloneErrors;
        alone.ReadScene("Rules", aloneErrors);
        for (const std::string& e : aloneErrors) EXPECT_EQ(e.find("build list"), std::string::npos) << e;
    }
}

TEST(SceneLoading, CheckAllReportsEveryErrorOfTheContentOnce) {
    ContentCatalog catalog(FixtureContent("broken"));
    // The faults inside Bad.json are listed once, after the first scene that uses it, although
    // Alpha and Delta both name it; each of the two still gets its own error for the reference.
    // ElementsAre fixes the order as well as the number, and a missing or malformed scene does not
    // stop the ones after it.
    EXPECT_THAT(
        catalog.CheckAll(),
        ElementsAre("broken/scenes/Alpha.json: Shelf: components[0]: unknown component type \"Nope\"",
                    "broken/scenes/Alpha.json: Shelf: FixtureFields.m_template: reference to a missing or "
                    "broken template \"Bad\"",
                    "broken/templates/Bad.json: Bad: FixtureFields.m_other: reference to a missing object "
                    "\"Bad/Nowhere\"",
                    "broken/scenes/Beta.json: file is missing or unreadable",
                    StartsWith("broken/scenes/Gamma.json: not valid JSON: "),
                    "broken/scenes/Delta.json: Root: FixtureFields.m_template: reference to a missing or "
                    "broken template \"Bad\""));
}

// A tree built in memory is not held back by the parser's depth limit; the reader has its own.
TEST(SceneLoading, AHierarchyDeeperThanTheLimitIsRefusedWithTheDeepestPathKept) {
    // Builds a chain of objects all named "a", with the root as level 1. The pointer moves down to
    // the new child each round; only the innermost object is changed, so the ones above stay in
    // place.
    const auto chain = [](int levels) {
        Json root = {{"name", "a"}};
        Json* at = &root;
        for (int i = 1; i < levels; ++i) at = &((*at)["children"] = Json::array({{{"name", "a"}}}))[0];
        return root;
    };
    std::string deepest = "a";
    // Starts with one name and adds one per round, giving as many names as there are levels
    // allowed.
    for (int i = 1; i < SceneReader::kMaxHierarchyDepth; ++i) deepest += "/a";

    ReadContext atLimit("deep.json");
    EXPECT_TRUE(SceneReader(atLimit).ReadObject(chain(SceneReader::kMaxHierarchyDepth)));
    EXPECT_TRUE(atLimit.Ok()) << Joined(atLimit.Errors());

    ReadContext past("deep.json");
    // Forty levels too many still give a single error, because reading stops at the first object
    // past the limit. The path reported is that of the deepest object allowed, not of the one
    // refused.
    SceneReader(past).ReadObject(chain(SceneReader::kMaxHierarchyDepth + 40));
    EXPECT_THAT(past.Errors(), ElementsAre("deep.json: " + deepest +
                                           ": the hierarchy is nested too deeply (more than 256 levels of "
                                           "objects)"));
}

// Scenes and templates are found by name below their folders; a name reaching out of them (found
// by fuzzing the build list) is refused before any file is opened.
TEST(SceneLoading, NamesThatLeaveTheContentFolderAreRefused) {
    test::ScratchFolder folder;
    const auto root = folder / "content";
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    std::ofstream(folder / "outside.json") << R"({"objects": []})";
    // Only "Menu" is acceptable. "sub/Menu" stays inside the folder but is refused too, since a
    // scene name has to be a plain file name. All four bad names are reported in one pass, each
    // with its index.
    std::ofstream(root / "scenes" / "build.json")
        << R"({"scenes": ["Menu", "../outside", "/etc/hosts", "sub/Menu", ""], "start": "Menu"})";
    ContentCatalog catalog(root);
    std::vector<std::string> errors;
    EXPECT_FALSE(catalog.LoadBuildList(errors));
    EXPECT_THAT(
        errors,
        ElementsAre("content/scenes/build.json: scenes[1]: \"../outside\" is not a scene name (a file name "
                    "in scenes/)",
                    "content/scenes/build.json: scenes[2]: \"/etc/hosts\" is not a scene name (a file name "
                    "in scenes/)",
                    "content/scenes/build.json: scenes[3]: \"sub/Menu\" is not a scene name (a file name "
                    "in scenes/)",
                    "content/scenes/build.json: scenes[4]: \"\" is not a scene name (a file name in "
                    "scenes/)"));
    // The vector still holds the four errors from the build list, and the next check expects
    // exactly one.
    errors.clear();
    // The wording shows that the name itself was refused; a file that was looked for and not found
    // would be reported as missing.
    EXPECT_FALSE(catalog.ReadScene("../outside", errors));
    EXPECT_THAT(errors, ElementsAre("content/scenes: \"../outside\" is not a scene name"));
    // Template names may contain a slash, as "sub/Bottle" does, so these cases cover climbing out,
    // an absolute path, climbing out by way of a subfolder and an empty part between slashes.
    for (const char* name : {"../outside", "/tmp/outside", "a/../../outside", "a//b"}) {
        EXPECT_EQ(catalog.Template(name), nullptr) << name;
    }
}

// Each file is within the parser's limit, but templates placed in templates add up.
TEST(SceneLoading, TemplatesPlacedInTemplatesCountIntoTheHierarchysDepth) {
    test::ScratchFolder folder;
    const auto root = folder / "content";
    std::filesystem::create_directories(root / "scenes");
    std::filesystem::create_directories(root / "templates");
    // Wraps the leaf in levels - 1 objects, so the leaf itself sits at the given level.
    const auto chain = [](int levels, const std::string& leaf) {
        std::string text;
        for (int i = 0; i < levels - 1; ++i) text += R"({"name": "a", "children": [)";
        text += leaf;
        for (int i = 0; i < levels - 1; ++i) text += "]}";
        return text;
    };
    std::ofstream(root / "templates" / "B.json") << chain(120, R"({"name": "b"})");
    // A placed template's root takes the level of the object that places it, so A with B in its
    // leaf is 120 + 119 = 239 levels deep.
    std::ofstream(root / "templates" / "A.json") << chain(120, R"({"name": "b", "template": "B"})");
    std::ofstream(root / "scenes" / "build.json") << R"({"scenes": ["Low", "High"], "start": "Low"})";
    // The leaf c is at level 10 and becomes A's root, so the deepest object is at 10 + 119 + 119 =
    // 248, within the limit of 256.
    std::ofstream(root / "scenes" / "Low.json")
        << R"({"objects": [)" + chain(10, R"({"name": "c", "template": "A"})") + "]}";
    // Starting at level 20 gives 20 + 119 + 119 = 258, two levels too many.
    std::ofstream(root / "scenes" / "High.json")
        << R"({"objects": [)" + chain(20, R"({"name": "c", "template": "A"})") + "]}";
    ContentCatalog catalog(root);
    std::vector<std::string> errors;
    ASSERT_TRUE(catalog.LoadBuildList(errors));
    EXPECT_TRUE(catalog.ReadScene("Low", errors)) << Joined(errors);
    EXPECT_FALSE(catalog.ReadScene("High", errors));
    // Reading Low must have added nothing, as the same vector is used for both; the check also
    // guards errors[0] below.
    ASSERT_EQ(errors.size(), 1u);
    // The path has nineteen "a" and then c: the error names the object in the scene that places
    // the template, not one deep inside the template.
    EXPECT_THAT(errors[0],
                ::testing::HasSubstr("content/scenes/High.json: a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/a/c: "
                                     "the hierarchy is nested too deeply"));
}

}  // namespace
}  // namespace platform::scene_test
