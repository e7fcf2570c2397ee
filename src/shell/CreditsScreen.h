#pragma once

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/ui/Text.h"
#include "src/core/ISceneController.h"

namespace quorvane::core {
class QrvEngine;
}
namespace quorvane::ui {
class CScreenManager;
}

namespace tumblewick::posyvale {

class ScrollingTextRows;

// The credits screen for parents: every third-party part of the program, and for the one tapped
// its full licence text. It opens only through the grown-ups' gate. The list is the one the build
// makes (credits.txt of the resource folder m_folder: "NAME<TAB>FILE<TAB>DETAIL" a line, FILE
// below the same folder).
class CreditsScreen : public platform::Component, public quorvane::core::ISceneController {
public:
    struct Entry {
        std::string name;
        std::string file;
        std::string detail;
    };

    void AwakeSceneController(quorvane::core::ISceneStarter&) override {}
    void InitSceneController(quorvane::core::ISceneStarter&) override {}
    // Reads the list.
    void StartSceneController(quorvane::core::ISceneStarter& sceneStarter) override;
    void UpdateSceneController(float) override {}
    void OnDestroyController() override {}
    void OnApplicationPause(bool) override {}

    // Bound to the Credits button: asks the grown-ups' gate, and shows the screen once it is passed.
    void Open();
    // Bound to each row of the list with the row itself: shows that entry's licence.
    void Select(platform::SceneObject* row);
    void ShowEntry(size_t index);
    const std::vector<Entry>& Entries() const { return m_entries; }

    // The entries of a list's text; lines that are not three fields are left out.
    static std::vector<Entry> ReadList(std::string_view text);
    // A licence's text as the rows show it: tabs as spaces, and lines longer than `columns`
    // characters broken at their last space before it (or at it, without one).
    static std::vector<std::string> WrapLines(std::string_view text, size_t columns);

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        t.Field("m_screens", &T::m_screens)
            .Field("m_screenId", &T::m_screenId)
            .Field("m_list", &T::m_list)
            .Field("m_licence", &T::m_licence)
            .Field("m_licenceTitle", &T::m_licenceTitle)
            .Field("m_folder", &T::m_folder)
            .Field("m_wrapColumns", &T::m_wrapColumns)
            .Method("Open", &T::Open)
            .Method("Select", &T::Select);
    }

    quorvane::ui::CScreenManager* m_screens = nullptr;
    std::string m_screenId = "credits";
    ScrollingTextRows* m_list = nullptr;
    ScrollingTextRows* m_licence = nullptr;
    platform::Text* m_licenceTitle = nullptr;
    std::string m_folder = "credits";
    int m_wrapColumns = 80;

private:
    std::vector<Entry> m_entries;
    std::vector<std::string> m_folders;
    quorvane::core::QrvEngine* m_engine = nullptr;
};

}  // namespace tumblewick::posyvale
