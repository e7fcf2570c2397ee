/*
 * Reads the content folder: the build list, scenes, templates, plain file texts and the names that
 * scene data may refer to. A scene or template is parsed as JSON and turned into objects, with the
 * templates it mentions loaded on the way; references between objects are resolved at the end.
 * Templates, their errors, sprite names and file texts are kept after first use. Load the build
 * list before scenes, since the build index and the content handed to the reader depend on it.
 * CheckAll runs all of this to collect errors instead of stopping at the first bad scene.
 */
#include "platform/scene/ContentCatalog.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include "platform/scene/JsonParse.h"
#include "platform/scene/SceneReader.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/Log.h"

namespace platform {

namespace fs = std::filesystem;

ContentCatalog::ContentCatalog(fs::path root) : root_(std::move(root)) {}

// By the names as given, not as the file system resolves them: a linked file or a name too long
// for the system is still named from the content folder.
std::string ContentCatalog::Display(const fs::path& file) const {
    // With the root /game/content, the scene file a.json shows as "content/scenes/a.json". A file
    // outside that parent folder keeps its full path.
    const fs::path rel = file.lexically_relative(root_.parent_path());
    return (rel.empty() || *rel.begin() == ".." ? file : rel).generic_string();
}

std::optional<Json> ContentCatalog::ReadJson(const fs::path& file, std::vector<std::string>& errors) const {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        errors.push_back(Display(file) + ": file is missing or unreadable");
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string problem;
    std::optional<Json> j = ParseJson(text.str(), problem);
    if (!j) errors.push_back(Display(file) + ": " + problem);
    return j;
}

namespace {

// A name of the art lists' grammar: a lower-case letter, then lower-case letters, digits or '_'.
bool IsArtName(std::string_view name) {
    if (name.empty() || name.front() < 'a' || name.front() > 'z') return false;
    return std::all_of(name.begin(), name.end(),
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_'; });
}

// The name on a line of an art list ("NAME SOURCE.svg PIXELS"): a plain name, or one with one
// folder ("animals/cat"). None for comments, blank lines and anything else.
std::optional<std::string> ArtListName(const std::string& line) {
    std::istringstream words(line);
    std::string name;
    // Only the first word counts here; the source and the size after it are ignored.
    if (!(words >> name) || name.starts_with('#')) return std::nullopt;
    const std::size_t slash = name.find('/');
    if (slash == std::string::npos) return IsArtName(name) ? std::optional(name) : std::nullopt;
    // Split at the first slash, so "a/b/c" fails: its second half "b/c" still holds a slash, which
    // no art name may have.
    if (IsArtName(name.substr(0, slash)) && IsArtName(name.substr(slash + 1))) return name;
    return std::nullopt;
}

// Every name of an art list, made a sprite name by `sprite`.
template <class Fn>
void AddArtList(const fs::path& list, Fn&& sprite, std::set<std::string, std::less<>>& names) {
    // A list that does not exist yields no lines and adds nothing, so callers need not test for
    // it.
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        if (std::optional<std::string> name = ArtListName(line)) names.insert(sprite(*name));
    }
}

bool IsContentName(std::string_view name);

// A pack's second list names each picture by its path below the pack ("car/body/body1.png" is
// PACK/car/body/body1).
void AddPartsList(const fs::path& list, const std::string& pack, std::set<std::string, std::less<>>& names) {
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string path;
        if (!(words >> path) || path.starts_with('#') || !path.ends_with(".png")) continue;
        // Cuts the four characters of ".png". A bare ".png" becomes empty and is refused by the
        // name check below.
        path.resize(path.size() - 4);
        if (IsContentName(path)) names.insert(pack + "/" + path);
    }
}

// Names stay inside their folder: relative, with no "." or ".." part.
bool IsContentName(std::string_view name) {
    // Refused before the split, since a leading slash would make the path absolute and a trailing
    // one would name a folder.
    if (name.empty() || name.front() == '/' || name.back() == '/') return false;
    for (const auto& part : fs::path(name)) {
        if (part == ".." || part == "." || part.empty()) return false;
    }
    return true;
}

// A scene is one file directly in scenes/.
bool IsSceneName(std::string_view name) {
    return IsContentName(name) && name.find('/') == std::string_view::npos;
}

// Files below `folder` with one of the extensions, by their paths without it.
void AddNamesBelow(const fs::path& folder, std::initializer_list<std::string_view> extensions,
                   std::set<std::string, std::less<>>& names) {
    std::error_code ec;
    // A missing folder sets `ec` at once and the loop never starts; an error on the way ends the
    // walk and keeps the names found so far.
    for (auto it = fs::recursive_directory_iterator(folder, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        // The comparison is case-sensitive: "apple.PNG" is not taken.
        const std::string extension = it->path().extension().string();
        if (!it->is_regular_file(typeError) ||
            std::find(extensions.begin(), extensions.end(), extension) == extensions.end()) {
            continue;
        }
        fs::path relative = it->path().lexically_relative(folder);
        // Only the last extension goes: "gameplay/apple.png" becomes "gameplay/apple", and
        // "a.b.png" becomes "a.b".
        relative.replace_extension();
        names.insert(relative.generic_string());
    }
}

}  // namespace

const std::set<std::string, std::less<>>& ContentCatalog::SpriteNames() const {
    if (spriteNames_) return *spriteNames_;
    // The set is put in place first and filled through the reference. Later calls return it
    // without looking at the disk, so pictures added afterwards are not seen.
    std::set<std::string, std::less<>>& names = spriteNames_.emplace();
    // Sources in art-src count under the name their picture will have, so a name is known even
    // before it is rasterised.
    AddNamesBelow(root_ / "sprites", {".png", ".jpg"}, names);
    AddNamesBelow(root_ / "art-src", {".svg"}, names);
    // The program's own pictures from the emoji package, rasterised at build time.
    AddArtList(
        root_ / "sprites/art.txt", [](const std::string& name) { return "emoji/" + name; }, names);
    std::error_code ec;
    // Each entry's file name serves as the pack name. An entry without lists adds nothing.
    for (fs::directory_iterator it(root_ / "packs", ec), end; !ec && it != end; it.increment(ec)) {
        // "apple" is PACK/art/apple; a name with a folder, "animals/cat", is PACK/animals/cat.
        const std::string pack = it->path().filename().string();
        AddArtList(
            it->path() / "art.txt",
            [&](const std::string& name) {
                return name.find('/') == std::string::npos ? pack + "/art/" + name : pack + "/" + name;
            },
            names);
        AddPartsList(it->path() / "parts.txt", pack, names);
    }
    return names;
}

// A content folder without any picture (a test's, say) cannot tell a sprite name from a wrong one.
bool ContentCatalog::HasSprite(std::string_view name) const {
    return !SpritesKnown() || SpriteNames().contains(name);
}

bool ContentCatalog::HasAnimatorController(std::string_view name) const {
    std::error_code ec;
    // Without an animations folder there is nothing to check against, so every name passes.
    if (!fs::is_directory(root_ / "animations", ec)) return true;
    return IsContentName(name) &&
           fs::is_regular_file(root_ / "animations" / (std::string(name) + ".json"), ec);
}

bool ContentCatalog::SpritesKnown() const {
    std::error_code ec;
    // These are the places SpriteNames reads; keep the two in step. One existing folder is enough,
    // even an empty one, and then names are checked in earnest.
    return fs::is_directory(root_ / "sprites", ec) || fs::is_directory(root_ / "art-src", ec) ||
           fs::is_directory(root_ / "packs", ec);
}

bool ContentCatalog::LoadBuildList(std::vector<std::string>& errors) {
    const fs::path file = root_ / "scenes" / "build.json";
    // The caller's list may already hold errors, so success means that it did not grow, not that
    // it is empty.
    const size_t before = errors.size();
    std::optional<Json> j = ReadJson(file, errors);
    if (!j) return false;
    ReadContext ctx(Display(file));
    if (!j->is_object()) {
        ctx.Error("expected an object with \"scenes\" and \"start\"");
    } else {
        if (auto it = j->find("scenes"); it != j->end()) {
            FieldScope scope(ctx, "scenes");
            FieldCodec<std::vector<std::string>>::Read(*it, buildOrder_, ctx);
            // Each entry is checked, so one pass reports all bad names. A bad name stays in the
            // list; the result tells the caller about it.
            for (std::size_t i = 0; i < buildOrder_.size(); ++i) {
                if (IsSceneName(buildOrder_[i])) continue;
                FieldScope element(ctx, "[" + std::to_string(i) + "]");
                ctx.Error("\"" + buildOrder_[i] + "\" is not a scene name (a file name in scenes/)");
            }
        } else {
            ctx.Error("missing \"scenes\"");
        }
        if (auto it = j->find("start"); it != j->end()) {
            FieldScope scope(ctx, "start");
            FieldCodec<std::string>::Read(*it, startScene_, ctx);
        } else {
            ctx.Error("missing \"start\"");
        }
    }
    errors.insert(errors.end(), ctx.Errors().begin(), ctx.Errors().end());
    return errors.size() == before;
}

int ContentCatalog::BuildIndexOf(std::string_view scene) const {
    auto it = std::find(buildOrder_.begin(), buildOrder_.end(), scene);
    // Positions count from 0, and -1 marks a scene outside the build order.
    return it == buildOrder_.end() ? -1 : static_cast<int>(it - buildOrder_.begin());
}

bool ContentCatalog::HasSound(std::string_view name) const {
    // With no sound folders set, names cannot be checked and all pass.
    if (soundFolders_.empty()) return true;
    std::error_code ec;
    return std::any_of(soundFolders_.begin(), soundFolders_.end(), [&](const fs::path& folder) {
        return fs::is_regular_file(folder / (std::string(name) + ".wav"), ec);
    });
}

std::optional<ISceneSource::BuiltScene> ContentCatalog::ReadScene(std::string_view name,
                                                                  std::vector<std::string>& errors) {
    // Checked before a path is built, so a name such as "../x" never reaches the file system.
    if (!IsSceneName(name)) {
        errors.push_back(Display(root_ / "scenes") + ": \"" + std::string(name) + "\" is not a scene name");
        return std::nullopt;
    }
    const fs::path file = root_ / "scenes" / (std::string(name) + ".json");
    std::optional<Json> j = ReadJson(file, errors);
    if (!j) return std::nullopt;
    // Kept apart from the scene's own errors, because these already carry the template's file
    // name. Either kind fails the scene.
    std::vector<std::string> templateErrors;
    // In place before reading: template references resolve as they are read, object references once all
    // exist.
    RootsScope scope({}, [&](std::string_view t) { return ReferencedTemplate(t, templateErrors); });
    ReadContext ctx(Display(file), true, &scope);
    if (!buildOrder_.empty()) ctx.SetContent(this);
    BuiltScene scene;
    // A scene missing from the build order is still built, with index -1.
    scene.buildIndex = BuildIndexOf(name);
    // A file that is not an object gets end() here, so the test below covers a wrong top level, a
    // missing list and a list of the wrong type.
    auto objects = j->is_object() ? j->find("objects") : j->end();
    if (!j->is_object() || objects == j->end() || !objects->is_array()) {
        ctx.Error("a scene file is an object with a list \"objects\"");
    } else {
        SceneReader reader(ctx);
        for (const Json& o : *objects) {
            // An object that gives no root is passed over and reading goes on, so one run can
            // report problems in several objects.
            if (auto root = reader.ReadObject(o)) scene.roots.push_back(std::move(root));
        }
    }
    std::vector<SceneObject*> roots;
    for (auto& r : scene.roots) roots.push_back(r.get());
    // The roots must be set before the deferred steps run: those look up objects by path, and
    // until now the scope had an empty list. `scene` keeps ownership; the scope gets plain
    // pointers.
    scope.SetRoots(std::move(roots));
    ctx.ResolveDeferred();
    errors.insert(errors.end(), ctx.Errors().begin(), ctx.Errors().end());
    errors.insert(errors.end(), templateErrors.begin(), templateErrors.end());
    // A scene is handed out whole or not at all: on any error the objects built so far are
    // destroyed here.
    if (!ctx.Ok() || !templateErrors.empty()) return std::nullopt;
    return scene;
}

std::optional<ISceneSource::BuiltScene> ContentCatalog::Build(std::string_view name) {
    std::vector<std::string> errors;
    auto scene = ReadScene(name, errors);
    for (const std::string& e : errors) LogError(e);
    return scene;
}

// Answers from the loaded templates or the remembered errors when it can, and otherwise reads the
// file. A failure is remembered too, and its errors are given again to each caller that asks, so
// every scene using a broken template fails with the reason.
const SceneObject* ContentCatalog::LoadTemplate(const std::string& name, std::vector<std::string>& errors) {
    if (auto it = templates_.find(name); it != templates_.end()) return it->second.get();
    if (auto it = templateErrors_.find(name); it != templateErrors_.end()) {
        errors.insert(errors.end(), it->second.begin(), it->second.end());
        return nullptr;
    }
    if (!IsContentName(name)) {
        errors.push_back(Display(root_ / "templates") + ": \"" + name + "\" is not a template name");
        return nullptr;
    }
    const fs::path file = root_ / "templates" / (name + ".json");
    // `loading_` holds the names being read further up the call chain. If A refers to B and B to
    // A, the second request for A ends here; the error goes to B, and from B to A, so both fail
    // instead of recursing forever.
    if (loading_.count(name)) {
        errors.push_back(Display(file) + ": the template contains itself");
        return nullptr;
    }
    loading_.insert(name);
    // Collected separately from the caller's list, so that what is remembered under this name
    // holds no errors from elsewhere.
    std::vector<std::string> own;
    std::unique_ptr<SceneObject> root;
    if (std::optional<Json> j = ReadJson(file, own)) {
        RootsScope scope({}, [&](std::string_view t) { return ReferencedTemplate(t, own); });
        ReadContext ctx(Display(file), true, &scope);
        if (!buildOrder_.empty()) ctx.SetContent(this);
        ctx.SetTemplateName(name);
        root = SceneReader(ctx).ReadObject(*j);
        // The template's root is the only one in the scope, so its paths are looked up inside the
        // template itself.
        if (root) scope.SetRoots({root.get()});
        ctx.ResolveDeferred();
        own.insert(own.end(), ctx.Errors().begin(), ctx.Errors().end());
    }
    // Taken out on success and failure alike; a name left behind would be reported as containing
    // itself.
    loading_.erase(name);
    if (!own.empty() || !root) {
        // Copied to the caller first, because the next line moves `own` away.
        errors.insert(errors.end(), own.begin(), own.end());
        templateErrors_[name] = std::move(own);
        return nullptr;
    }
    // The object stays where it is on the heap, so the pointer returned does not depend on the
    // map's layout.
    return (templates_[name] = std::move(root)).get();
}

const SceneObject* ContentCatalog::ReferencedTemplate(std::string_view name,
                                                      std::vector<std::string>& errors) {
    // A missing one is named by the referring field alone; a broken one brings its own errors.
    std::error_code ec;
    if (!IsContentName(name) || !fs::is_regular_file(root_ / "templates" / (std::string(name) + ".json"), ec))
        return nullptr;
    // Nested templates come through here while the outer one is still loading, and add their
    // errors to the outer one's list.
    return LoadTemplate(std::string(name), errors);
}

const SceneObject* ContentCatalog::Template(std::string_view name) {
    // Asked before loading, which itself records a failure. The first failure is logged and later
    // requests for the same broken template stay quiet.
    const bool known = templateErrors_.count(name) > 0;
    std::vector<std::string> errors;
    const SceneObject* t = LoadTemplate(std::string(name), errors);
    if (!known) {
        for (const std::string& e : errors) LogError(e);
    }
    return t;
}

SceneObject* ContentCatalog::SharedTemplate(std::string_view name) {
    // Called for its effect of loading and logging; the lookup below then fetches the same object
    // without const.
    Template(name);
    auto it = templates_.find(name);
    // This is the kept template itself, not a clone, so a change made to it shows in every later
    // use.
    return it == templates_.end() ? nullptr : it->second.get();
}

std::optional<std::string> ContentCatalog::ContentFileText(std::string_view path) const {
    // An absent file is remembered as well, as an empty optional, and is not looked for again
    // until CheckAll clears the texts.
    if (const auto it = fileTexts_.find(path); it != fileTexts_.end()) return it->second;
    std::optional<std::string> text;
    std::error_code ec;
    const fs::path file = root_ / fs::path(path);
    if (fs::is_regular_file(file, ec)) {
        std::ifstream in(file, std::ios::binary);
        if (in) {
            std::stringstream read;
            read << in.rdbuf();
            text = read.str();
        }
    }
    return fileTexts_.emplace(std::string(path), std::move(text)).first->second;
}

std::vector<std::string> ContentCatalog::CheckAll() {
    std::vector<std::string> errors;
    // Without a usable build list there are no scenes to go through, so the check ends with that
    // list's errors.
    if (!LoadBuildList(errors)) return errors;
    // Files of a check are read afresh, and its rules may read other content files too.
    fileTexts_.clear();
    checkingAll_ = true;
    // Its destructor lowers the flag however the function ends, by a return or an exception.
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{checkingAll_};
    if (BuildIndexOf(startScene_) < 0) {
        errors.push_back(Display(root_ / "scenes" / "build.json") + ": start: \"" + startScene_ +
                         "\" is not in the build order");
    }
    // The built scenes are discarded at once; what counts are the errors and the templates that
    // loading them leaves in the maps.
    for (const std::string& scene : buildOrder_) ReadScene(scene, errors);
    const fs::path templates = root_ / "templates";
    std::error_code ec;
    std::vector<std::string> names;
    for (auto it = fs::recursive_directory_iterator(templates, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file() || it->path().extension() != ".json") continue;
        fs::path rel = fs::relative(it->path(), templates);
        // templates/ui/button.json becomes "ui/button", the form in which references and the
        // template maps name it.
        rel.replace_extension();
        names.push_back(rel.generic_string());
    }
    // Directory order is unspecified; sorting makes the errors come in the same order on each run.
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) {
        // Errors of a template another one already pulled in are reported once.
        if (templates_.count(name) || templateErrors_.count(name)) continue;
        LoadTemplate(name, errors);
    }
    // A broken template that several scenes refer to brings its errors with each of them: keep the first.
    std::set<std::string, std::less<>> seen;
    std::vector<std::string> once;
    for (std::string& e : errors) {
        // The set takes its own copy before the text is moved out, and the order of first
        // appearance is kept.
        if (seen.insert(e).second) once.push_back(std::move(e));
    }
    return once;
}

}  // namespace platform
