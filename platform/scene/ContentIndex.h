#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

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

}  // namespace platform
