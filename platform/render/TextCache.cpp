/*
 * Keeps one texture per label and renders it again only when the label is new or its key differs.
 * The texture handed out stays owned by the cache, so it is good until that label renders again or
 * is swept.
 */
#include "platform/render/TextCache.h"

namespace platform {

DrawnText TextCache::Get(Text& label, TextKey key) {
    auto it = entries_.find(&label);
    // A label that died may have left its address to a new one.
    const bool known = it != entries_.end() && it->second.owner.Get() == &label;
    if (!known) it = entries_.insert_or_assign(&label, Entry{&label, {}, nullptr}).first;
    Entry& entry = it->second;
    if (!known || !(entry.key == key)) {
        const RenderedText rendered = text_.Render(key.text, key.style);
        // A render without pixels is remembered too, and not retried until the key changes.
        entry.texture = rendered.pixels ? CreateSdlTexture(renderer_, *rendered.pixels) : nullptr;
        entry.width = rendered.pixels ? rendered.pixels->Width() : 0;
        entry.height = rendered.pixels ? rendered.pixels->Height() : 0;
        entry.key = std::move(key);
        ++renders_;
    }
    return {entry.texture.get(), entry.width, entry.height};
}

void TextCache::Sweep() {
    std::erase_if(entries_, [](const auto& e) { return !e.second.owner; });
}

}  // namespace platform
