// A language change on a scene of 100 and of 1,000 captions, to French and to Arabic, with the
// game's twelve tables: the localisation system tells the scene's listener, which fills every
// caption as the scene's caption manager does. "per_caption" must stay flat as the captions grow,
// and Arabic, whose texts are shaped for display, must cost no more than three times French. The
// Arabic texts are shaped when the tables are read, at the start of the game: that read is timed
// on its own.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/services/Files.h"
#include "platform/services/Settings.h"
#include "platform/ui/Text.h"
#include "src/core/CJson.h"
#include "src/shell/LocaleSceneManager.h"
#include "src/shell/LocaleText.h"
#include "src/shell/LocalizationManager.h"

namespace {

using quorvane::locale::ILocaleText;
using quorvane::locale::LocalizationManager;

// What a scene's caption manager does when told of a change.
struct Captions final : quorvane::locale::ILocaleListener {
    LocalizationManager* manager = nullptr;
    std::vector<ILocaleText*> texts;
    void OnChangeLanguage(const std::string&) override { quorvane::locale::FillCaptions(*manager, texts); }
};

// The localisation system with every table of the game and `count` captions, their ids taken in
// turn from the English table.
class LocaleScene {
public:
    explicit LocaleScene(int count) {
        platform::SetSetting("locale_dir", POSY_SOURCE_DIR "/content/locale");
        platform::SceneObject& system = *world_.CreateRoot("Localization");
        manager_ = system.AddComponent<LocalizationManager>();
        for (int code = 0; code < 12; ++code)
            manager_->m_languages.push_back({static_cast<quorvane::locale::LocaleCode>(code)});
        manager_->InitSystem();
        manager_->Lang("en");
        std::vector<std::string> ids;
        quorvane::core::CJson reader;
        const std::string english =
            platform::ReadFileText(POSY_SOURCE_DIR "/content/locale/locale_en.json").value_or("");
        for (const auto& [id, text] : reader.Deserialize(english)) ids.push_back(id);
        platform::SceneObject& canvas = *world_.CreateRoot("Canvas");
        for (int i = 0; i < count; ++i) {
            platform::SceneObject& caption = *canvas.CreateChild("Caption" + std::to_string(i));
            caption.AddComponent<platform::Text>();
            auto* text = caption.AddComponent<quorvane::locale::LocaleText>();
            text->m_textId = ids[static_cast<size_t>(i) % ids.size()];
            captions_.texts.push_back(text);
        }
        captions_.manager = manager_;
        manager_->Listener = &captions_;
    }
    LocalizationManager& Manager() { return *manager_; }
    // The tables read again, as at the start of the game.
    void Reload() { manager_->InitSystem(); }

private:
    platform::World world_;
    LocalizationManager* manager_ = nullptr;
    Captions captions_;
};

void ChangeTo(benchmark::State& state, const char* language) {
    const int count = static_cast<int>(state.range(0));
    LocaleScene scene(count);
    scene.Manager().Lang(language);
    for (auto _ : state) {
        scene.Manager().Lang(language);
        benchmark::ClobberMemory();
    }
    bench::TimePerItem(state, "per_caption", count);
}

void BM_LanguageChangeToFrench(benchmark::State& state) {
    ChangeTo(state, "fr");
}
void BM_LanguageChangeToArabic(benchmark::State& state) {
    ChangeTo(state, "ar");
}

void BM_ReadTheTwelveTables(benchmark::State& state) {
    LocaleScene scene(0);
    for (auto _ : state) scene.Reload();
}

BENCHMARK(BM_LanguageChangeToFrench)->Arg(100)->Arg(1000);
BENCHMARK(BM_LanguageChangeToArabic)->Arg(100)->Arg(1000);
BENCHMARK(BM_ReadTheTwelveTables);

}  // namespace
