// A screen switch of a view manager that replaces screens: the shown screen's hide tweens and the
// new screen's show tweens played as the transition, with the listeners told, frame by frame until
// it is over. Screens of 10 and 100 elements; "per_frame" is the time of one transition frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/World.h"
#include "platform/ui/Image.h"
#include "src/tween/CTweenMove.h"
#include "src/ui/CViewManager.h"

namespace {

using quorvane::tween::CTweenMove;
using quorvane::tween::ITween;
using quorvane::tween::MoveData;
using quorvane::tween::TargetType;
using quorvane::ui::CViewManager;
using quorvane::ui::IView;
using quorvane::ui::IViewListener;
using quorvane::ui::ViewState;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kTransitionSeconds = 0.25f;

// A screen object with `elements` images, each with a show and a hide move.
class BenchScreen final : public IView {
public:
    BenchScreen(platform::SceneObject& parent, const std::string& id, int elements)
        : m_object(*parent.CreateChild(id)) {
        m_data.m_viewId = id;
        for (int i = 0; i < elements; ++i) {
            platform::SceneObject& item = *m_object.CreateChild(id + std::to_string(i));
            item.AddComponent<platform::Image>();
            for (const char* tweenId : {"show", "hide"}) {
                m_tweens.push_back(std::make_unique<CTweenMove>(
                    tweenId, TargetType::Image, item,
                    std::vector<MoveData>{MoveData({10.0f * i, 0}, kTransitionSeconds)}));
            }
        }
    }

    const quorvane::ui::ViewData& ViewData() const override { return m_data; }
    std::vector<ITween*> Tweens() const override {
        std::vector<ITween*> tweens;
        for (const auto& tween : m_tweens) tweens.push_back(tween.get());
        return tweens;
    }
    bool Visible() const override { return m_object.ActiveSelf(); }
    void SetVisible(bool visible) override { m_object.SetActive(visible); }

private:
    platform::SceneObject& m_object;
    quorvane::ui::ViewData m_data;
    std::vector<std::unique_ptr<CTweenMove>> m_tweens;
};

struct CountingListener final : IViewListener {
    int heard = 0;
    void OnChangeVisibility(const std::string&, ViewState) override { ++heard; }
};

void BM_ScreenSwitchTransitionFrames(benchmark::State& state) {
    const int elements = static_cast<int>(state.range(0));
    platform::World world;
    platform::SceneObject& canvas = *world.CreateRoot("Canvas");
    BenchScreen first(canvas, "first", elements);
    BenchScreen second(canvas, "second", elements);
    CViewManager manager(quorvane::tween::TweenerType::Simultaneous, false, "show", "hide");
    CountingListener listener;
    manager.AddViewListener(listener);
    manager.AddView(first, true);
    manager.AddView(second, false);
    manager.StartView();
    while (manager.IsTransitioning()) manager.UpdateViewManager(kFrame);

    long frames = 0;
    bool toSecond = true;
    for (auto _ : state) {
        manager.SwitchView(toSecond ? "second" : "first", true);
        toSecond = !toSecond;
        while (manager.IsTransitioning()) {
            manager.UpdateViewManager(kFrame);
            ++frames;
        }
    }
    benchmark::DoNotOptimize(listener.heard);
    state.counters["per_frame"] = benchmark::Counter(
        static_cast<double>(frames), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScreenSwitchTransitionFrames)->Arg(10)->Arg(100);

}  // namespace
