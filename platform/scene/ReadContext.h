#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/ContentIndex.h"
#include "platform/scene/ReferenceScope.h"

namespace platform {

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

}  // namespace platform
