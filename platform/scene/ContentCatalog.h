#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/scene/ContentIndex.h"
#include "platform/scene/Json.h"
#include "platform/scene/Templates.h"

namespace platform {

// The authored content: scenes/build.json (the build order and the start
// scene), scenes/NAME.json and templates/NAME.json. Templates are read once
// and shared: every user of a template sees the same prototype.
class ContentCatalog : public ISceneSource, public ContentIndex, public TemplateSource {
public:
    explicit ContentCatalog(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // Reads scenes/build.json; false with the errors when it is missing or malformed.
    bool LoadBuildList(std::vector<std::string>& errors);
    const std::vector<std::string>& BuildOrder() const { return buildOrder_; }
    const std::string& StartScene() const { return startScene_; }
    // -1 for a scene outside the build order.
    int BuildIndexOf(std::string_view scene) const;
    bool HasScene(std::string_view name) const override { return BuildIndexOf(name) >= 0; }
    // The folders sound clips are played from (NAME.wav); without any, every name is taken on trust.
    void SetSoundFolders(std::vector<std::filesystem::path> folders) { soundFolders_ = std::move(folders); }
    bool HasSound(std::string_view name) const override;
    // The program's sprites are the pictures below sprites/, the drawings below art-src/ they are
    // made from and the lines of sprites/art.txt ("NAME ..." is emoji/NAME); a pack's are the lines
    // of packs/PACK/art.txt: "NAME ..." is PACK/art/NAME, "FOLDER/NAME ..." is PACK/FOLDER/NAME, and of
    // packs/PACK/parts.txt: "PATH.png ..." is PACK/PATH. Content with
    // none of those folders has no say, and every name passes.
    bool HasSprite(std::string_view name) const override;
    // A file animations/NAME.json; every name passes for content without an animations/ folder.
    bool HasAnimatorController(std::string_view name) const override;
    bool ChecksAllContent() const override { return checkingAll_; }
    // Read once and kept: many rules of one check may ask for the same file.
    std::optional<std::string> ContentFileText(std::string_view path) const override;

    // Builds a scene with every error collected; nothing is built when there is one.
    std::optional<BuiltScene> ReadScene(std::string_view name, std::vector<std::string>& errors);
    // As ReadScene, logging the errors.
    std::optional<BuiltScene> Build(std::string_view name) override;

    // The prototype of a template; nullptr (logged once) when it is missing or broken.
    const SceneObject* Template(std::string_view name);
    // The same prototype, for game code that uses a template's own components.
    SceneObject* SharedTemplate(std::string_view name) override;
    // Reads every scene of the build order and every template file: all the errors found.
    std::vector<std::string> CheckAll();

private:
    const SceneObject* LoadTemplate(const std::string& name, std::vector<std::string>& errors);
    // A template named in a file being read: as LoadTemplate, without an error of its own when it is missing.
    const SceneObject* ReferencedTemplate(std::string_view name, std::vector<std::string>& errors);
    std::optional<Json> ReadJson(const std::filesystem::path& file, std::vector<std::string>& errors) const;
    std::string Display(const std::filesystem::path& file) const;

    // Every sprite name HasSprite knows, gathered on first use.
    const std::set<std::string, std::less<>>& SpriteNames() const;
    bool SpritesKnown() const;

    std::filesystem::path root_;
    mutable std::optional<std::set<std::string, std::less<>>> spriteNames_;
    std::vector<std::string> buildOrder_;
    std::vector<std::filesystem::path> soundFolders_;
    std::string startScene_;
    std::map<std::string, std::unique_ptr<SceneObject>, std::less<>> templates_;
    std::map<std::string, std::vector<std::string>, std::less<>> templateErrors_;
    std::set<std::string, std::less<>> loading_;
    bool checkingAll_ = false;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> fileTexts_;
};

}  // namespace platform
