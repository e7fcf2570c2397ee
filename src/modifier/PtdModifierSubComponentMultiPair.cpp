/*
 * Picks a follower picture by looking up the main part's number in a list of pairs.
 */
#include "src/modifier/PtdModifierSubComponentMultiPair.h"

#include <algorithm>

#include "src/modifier/PtdModifierComponent.h"

namespace tumblewick::modifier {

void PtdModifierSubComponentMultiPair::SetSubComponent() {
    if (!_main) return;
    const int assetNum = _main->GetComponent().assetNum;
    // When a number is listed twice, the first pair wins.
    auto it =
        std::find_if(pair.begin(), pair.end(), [&](const AssetPair& p) { return p.assetNum == assetNum; });
    if (it == pair.end() || it->subAssetFilename.empty()) {
        UnmountIfShowing();
        return;
    }
    // The file name is used whole, with no number appended: folder "hair" and name "back" load
    // "hair/back".
    Mount(_main->SpriteLoad(_main->folderName + "/" + it->subAssetFilename));
}

POSY_REGISTER_TYPE(PtdModifierSubComponentMultiPair)

}  // namespace tumblewick::modifier
