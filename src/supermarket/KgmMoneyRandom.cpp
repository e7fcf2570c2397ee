/*
 * Lays out the cash table when the scene is set up: random notes go into one area and random coins
 * into another, and the counter learns how many pieces were asked for. Templates are split by
 * position in the array, coins before FirstNote and notes from there on, so their order matters.
 * CloneMoney picks and places each piece, with GetRandPos choosing each coordinate.
 */
#include "src/supermarket/KgmMoneyRandom.h"

#include "platform/core/SceneObject.h"
#include "platform/scene/Clone.h"
#include "platform/services/Log.h"
#include "src/core/ISceneStarter.h"
#include "src/core/QrvEngine.h"
#include "src/pretend/components/PtdCounter.h"
#include "src/supermarket/KgmSystem.h"
#include "src/util/RandomPick.h"

namespace quorvane::supermarket {

// Reports each problem on its own, so one pass can list all four.
void KgmMoneyRandom::CheckTable(platform::DataCheck& check) const {
    if (m_moneyTemplate.size() != MoneyKinds)
        check.Error("m_moneyTemplate",
                    "the cash table takes exactly 8 templates (coins 0 to 3, notes 4 to 7), not " +
                        std::to_string(m_moneyTemplate.size()));
    if (!m_counter) check.Error("m_counter", "the cash table needs the counter of the money paid");
    if (!m_moneyPlace) check.Error("m_moneyPlace", "the cash table needs the place of its notes");
    if (!m_coinPlace) check.Error("m_coinPlace", "the cash table needs the place of its coins");
}

void KgmMoneyRandom::InitSceneController(core::ISceneStarter& sceneStarter) {
    core::QrvEngine* engine = sceneStarter.Engine();
    m_system = engine ? engine->GetSystem<tumblewick::supermarket::KgmSystem>() : nullptr;
    m_rand = util::GetRandom();
    // Checked again at run time, because the draws below index the array up to MoneyKinds.
    // Returning here leaves the counter's maximum untouched. A missing counter does not stop the
    // table from being filled.
    if (m_moneyTemplate.size() != MoneyKinds || !m_moneyPlace || !m_coinPlace) {
        platform::LogError(
            "KgmMoneyRandom: 8 money templates and both places are needed, so the table stays empty");
        return;
    }
    const int notes = m_rand.NextInclusive(MinPieces, MaxPieces);
    for (int i = 0; i < notes; ++i) CloneMoney(i, FirstNote, MoneyKinds, *m_moneyPlace);
    const int coins = m_rand.NextInclusive(MinPieces, MaxPieces);
    // Coin names continue after the notes: with 6 notes and 5 coins, the notes are 0 to 5, the
    // coins 6 to 10, and the counter's maximum becomes 11.
    for (int i = 0; i < coins; ++i) CloneMoney(notes + i, 0, FirstNote, *m_coinPlace);
    if (m_counter) m_counter->m_maxCounter = notes + coins;
}

// The end index is exclusive, so notes draw from templates 4 to 7 and coins from 0 to 3. An empty
// template slot yields null and places nothing.
platform::SceneObject* KgmMoneyRandom::CloneMoney(int index, int moneyIndexStart, int moneyIndexEnd,
                                                  platform::RectTransform& place) {
    const platform::TemplateRef& money =
        m_moneyTemplate[static_cast<size_t>(m_rand.Next(moneyIndexStart, moneyIndexEnd))];
    if (!money) return nullptr;
    platform::SceneObject* copy = platform::Instantiate(*money.prototype, &place.Owner());
    copy->SetName(std::to_string(index));
    platform::RectTransform& t = copy->Transform();
    // Resets width and height scale to 1, so that the size used for placing below matches the
    // piece as it stands in its area; the depth scale is kept.
    t.localScale = {1.0f, 1.0f, t.localScale.z};
    const platform::Vec2 size = t.Size();
    const platform::Vec2 room = place.Size();
    t.anchoredPosition = {static_cast<float>(GetRandPos(size.x, room.x)),
                          static_cast<float>(GetRandPos(size.y, room.y))};
    return copy;
}

// Works from the area's edge, then shifts to its centre. A piece 100 wide in a place 400 wide
// gives low 50, high 350 and half 200, so the draw of 50 to 349 becomes -150 to 149 and the piece
// stays within -200 to 200. A piece exactly as large as its place gets 0.
int KgmMoneyRandom::GetRandPos(float moneyRectSize, float placeSize) {
    const int low = static_cast<int>(moneyRectSize / 2.0f);
    const int high = static_cast<int>(placeSize - moneyRectSize / 2.0f);
    const int half = static_cast<int>(placeSize / 2.0f);
    // No room to move: the centre, rather than a draw from an empty range.
    if (high <= low) return 0;
    return m_rand.Next(low, high) - half;
}

POSY_REGISTER_TYPE(KgmMoneyRandom)

}  // namespace quorvane::supermarket
