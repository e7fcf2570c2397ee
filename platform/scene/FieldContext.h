#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

class SceneObject;
class Component;
// Declared only: files that read or write JSON values include <nlohmann/json.hpp> themselves.
using Json = nlohmann::ordered_json;

// What a reader resolves names against: the objects of the scene or template
// being read, and the templates of the content.
class ReferenceScope {
public:
    virtual ~ReferenceScope() = default;
    virtual SceneObject* FindObject(std::string_view path) const = 0;
    virtual const SceneObject* FindTemplate(std::string_view name) const = 0;
    // The top objects of the file, for rules that look across the whole scene.
    virtual std::vector<SceneObject*> Roots() const { return {}; }
};

// What the rules of a type may ask about the content around the file being read.
// Without one (a file read on its own), such questions are not asked.
class ContentIndex {
public:
    virtual ~ContentIndex() = default;
    // Whether a scene of this name is in the build list.
    virtual bool HasScene(std::string_view name) const = 0;
    // Whether a sound clip of this name can be played; true when the content cannot tell.
    virtual bool HasSound(std::string_view name) const = 0;
    // Whether a picture of this name ships with the program or comes with a pack, by the pack's
    // art list (the pack itself arrives later).
    virtual bool HasSprite(std::string_view name) const = 0;
    // Whether an animator controller of this name is among the content's animations.
    virtual bool HasAnimatorController(std::string_view name) const = 0;
    // Whether this read is part of a check of all the content (--check-content) rather than a load
    // for play. Rules that read other content files (a language table, say) run only then: during
    // play those files are read by their users, which live with their faults.
    virtual bool ChecksAllContent() const = 0;
    // The text of a content file by its path below the content root ("locale/locale_en.json");
    // none when it is missing or unreadable.
    virtual std::optional<std::string> ContentFileText(std::string_view path) const = 0;
};

// State of one read: where we are (for messages), the collected errors, and
// references waiting for the whole tree to exist.
class ReadContext {
public:
    using Resolver = std::function<void(ReadContext&)>;

    explicit ReadContext(std::string file, bool strictFields = true, const ReferenceScope* scope = nullptr)
        : file_(std::move(file)), strictFields_(strictFields), scope_(scope) {}

    const std::string& File() const { return file_; }
    bool StrictFields() const { return strictFields_; }
    const ReferenceScope* Scope() const { return scope_; }
    void SetScope(const ReferenceScope* scope) { scope_ = scope; }
    const ContentIndex* Content() const { return content_; }
    void SetContent(const ContentIndex* content) { content_ = content; }
    // The name of the template being read ("aisledata/fruit"); empty for a scene.
    const std::string& TemplateName() const { return templateName_; }
    void SetTemplateName(std::string name) { templateName_ = std::move(name); }

    void SetObjectPath(std::string path) { objectPath_ = std::move(path); }
    const std::string& ObjectPath() const { return objectPath_; }
    // Field names nest ("PtdDraggable.m_sound.m_id", "m_list[2]").
    void PushField(std::string name) { fields_.push_back(std::move(name)); }
    void PopField() { fields_.pop_back(); }
    std::string FieldPath() const;

    void Error(std::string_view message);
    bool Ok() const { return errors_.empty(); }
    const std::vector<std::string>& Errors() const { return errors_; }

    // Runs after the whole tree was built, with the field path of the moment it was deferred.
    void Defer(Resolver resolver);
    // As Defer, but after every reference is resolved: the rules of the types read.
    void DeferCheck(Resolver check);
    void ResolveDeferred();

private:
    std::string file_;
    bool strictFields_;
    const ReferenceScope* scope_;
    const ContentIndex* content_ = nullptr;
    std::string templateName_;
    std::string objectPath_;
    std::vector<std::string> fields_;
    std::vector<std::string> errors_;
    struct Pending {
        std::string objectPath;
        std::vector<std::string> fields;
        Resolver resolve;
    };
    std::vector<Pending> deferred_;
    std::vector<Pending> checks_;
    void RunPending(std::vector<Pending>& pending);
};

// Originals to copies while cloning a subtree; what is outside the subtree maps to itself.
class CloneMap {
public:
    void Add(const void* original, void* copy) { map_[original] = copy; }
    template <class T>
    T* Map(T* original) const {
        auto it = map_.find(original);
        return it == map_.end() ? original : static_cast<T*>(it->second);
    }

private:
    std::unordered_map<const void*, void*> map_;
};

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

// Keeps the field path right on every way out of a nested read.
class FieldScope {
public:
    FieldScope(ReadContext& ctx, std::string name) : ctx_(ctx) { ctx_.PushField(std::move(name)); }
    ~FieldScope() { ctx_.PopField(); }
    FieldScope(const FieldScope&) = delete;
    FieldScope& operator=(const FieldScope&) = delete;

private:
    ReadContext& ctx_;
};

}  // namespace platform
