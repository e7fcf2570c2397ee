/*
 * Builds the default looks once, in the constructor, and hands out copies of them. Each look is a
 * table of part key, picture number and shown flag that Look turns into a ModifierStructure. The
 * looks are then copied into the character and object lists, which the two getters search, by
 * position for characters and by id for objects. The named looks and the lists are separate
 * values, so changing a look after construction leaves the lists as they were.
 */
#include "src/modifier/ModifierConstants.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace tumblewick::modifier {

namespace {

struct Part {
    const char* key;
    int assetNum;
    bool shown;
};

// Adds the parts in table order. ModifierComponent turns the shown flag round for picture −1; no
// table here uses −1, so each flag is stored as written.
ModifierStructure Look(std::initializer_list<Part> parts) {
    ModifierStructure look;
    for (const Part& p : parts) look.Set(p.key, ModifierComponent(p.assetNum, p.shown));
    return look;
}

constexpr bool S = true;   // shown
constexpr bool H = false;  // hidden

}  // namespace

// The looks have to be filled before the lists at the end, which copy them; built earlier, the
// lists would hold empty looks.
ModifierConstants::ModifierConstants() {
    // The three character looks list the same 17 keys in the same order and show the same eight
    // parts. They differ only in the pictures for hair, eyelens, lip and dress. Hidden parts still
    // carry picture 1, so each has a number ready when its flag is switched on. Keys are plain
    // strings, so a spelling such as "earings" has to match wherever the part is looked up.
    CHARACTERSTRUCTURE1 = Look({{"hair", 8, S},
                                {"glasses", 1, H},
                                {"hats", 1, H},
                                {"earings", 1, H},
                                {"eyelens", 3, S},
                                {"lip", 1, S},
                                {"dress", 1, S},
                                {"shoes", 1, S},
                                {"bracelet", 1, H},
                                {"jewelry", 1, H},
                                {"top", 1, H},
                                {"pants", 1, H},
                                {"swimmingsuit", 1, S},
                                {"eyebrows", 1, S},
                                {"eyeshadow", 1, H},
                                {"eyelash", 1, S},
                                {"eyegems", 1, H}});
    CHARACTERSTRUCTURE2 = Look({{"hair", 34, S},
                                {"glasses", 1, H},
                                {"hats", 1, H},
                                {"earings", 1, H},
                                {"eyelens", 4, S},
                                {"lip", 4, S},
                                {"dress", 32, S},
                                {"shoes", 1, S},
                                {"bracelet", 1, H},
                                {"jewelry", 1, H},
                                {"top", 1, H},
                                {"pants", 1, H},
                                {"swimmingsuit", 1, S},
                                {"eyebrows", 1, S},
                                {"eyeshadow", 1, H},
                                {"eyelash", 1, S},
                                {"eyegems", 1, H}});
    CHARACTERSTRUCTURE3 = Look({{"hair", 16, S},
                                {"glasses", 1, H},
                                {"hats", 1, H},
                                {"earings", 1, H},
                                {"eyelens", 1, S},
                                {"lip", 2, S},
                                {"dress", 16, S},
                                {"shoes", 1, S},
                                {"bracelet", 1, H},
                                {"jewelry", 1, H},
                                {"top", 1, H},
                                {"pants", 1, H},
                                {"swimmingsuit", 1, S},
                                {"eyebrows", 1, S},
                                {"eyeshadow", 1, H},
                                {"eyelash", 1, S},
                                {"eyegems", 1, H}});
    // The three car looks share ten keys in one order. This one hides "headlightsticker", while
    // the other two show it with picture 2; "gem", "flower" and "sticker" are hidden in all three.
    OBJECTCARDEFAULT1 = Look({{"rims", 1, S},
                              {"body", 1, S},
                              {"mouth", 1, S},
                              {"gem", 1, H},
                              {"mirror", 1, S},
                              {"headlight", 1, S},
                              {"headlightcover", 1, S},
                              {"headlightsticker", 1, H},
                              {"flower", 1, H},
                              {"sticker", 1, H}});
    OBJECTCARDEFAULT2 = Look({{"rims", 2, S},
                              {"body", 21, S},
                              {"mouth", 3, S},
                              {"gem", 1, H},
                              {"mirror", 10, S},
                              {"headlight", 1, S},
                              {"headlightcover", 4, S},
                              {"headlightsticker", 2, S},
                              {"flower", 1, H},
                              {"sticker", 1, H}});
    OBJECTCARDEFAULT3 = Look({{"rims", 4, S},
                              {"body", 7, S},
                              {"mouth", 3, S},
                              {"gem", 1, H},
                              {"mirror", 5, S},
                              {"headlight", 1, S},
                              {"headlightcover", 2, S},
                              {"headlightsticker", 2, S},
                              {"flower", 1, H},
                              {"sticker", 1, H}});
    // Position in this list is the index GetDefaultCharacter takes, and the icon numbers follow
    // it: index 1 gives "Character Type 2" with icon 1.
    DEFAULTCHARACTERLIST = {ModifierCharacterModel("Character Type 1", CHARACTERSTRUCTURE1, 0),
                            ModifierCharacterModel("Character Type 2", CHARACTERSTRUCTURE2, 1),
                            ModifierCharacterModel("Character Type 3", CHARACTERSTRUCTURE3, 2)};
    // "car1" is also the id GetDefaultActiveObject names, so the two have to change together for
    // that default to be found here.
    DEFAULTOBJECTLIST = {ModifierObjectModel("car1", OBJECTCARDEFAULT1),
                         ModifierObjectModel("car2", OBJECTCARDEFAULT2),
                         ModifierObjectModel("car3", OBJECTCARDEFAULT3)};
}

std::optional<ModifierCharacterModel> ModifierConstants::GetDefaultCharacter(int index) const {
    // The negative test comes before the cast to an unsigned type. With three characters, 0 to 2
    // give a copy, and −1 or 3 gives none.
    if (index < 0 || static_cast<size_t>(index) >= DEFAULTCHARACTERLIST.size()) return std::nullopt;
    return DEFAULTCHARACTERLIST[static_cast<size_t>(index)];
}

std::optional<ModifierObjectModel> ModifierConstants::GetDefaultObject(const std::string& objectId) const {
    // Compares ids exactly and takes the first match, so a repeated id would hide the later entry.
    auto it = std::find_if(DEFAULTOBJECTLIST.begin(), DEFAULTOBJECTLIST.end(),
                           [&](const ModifierObjectModel& m) { return m.id == objectId; });
    if (it == DEFAULTOBJECTLIST.end()) return std::nullopt;
    return *it;
}

}  // namespace tumblewick::modifier
