// Particles: one frame of a pretend scene whose emitters (one of each of the seven kinds, looping)
// hold 100, 400 and 1,600 particles in all, and one frame of a scene pool with 20 live engine
// effects. "per_particle" is the time per particle, which stays about the same at every size when
// the cost grows linearly; "allocations" counts what the frames measured allocated, through a
// counting allocator: playing must allocate nothing (only a pool that grows may).
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/services/Log.h"
#include "platform/ui/Canvas.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/components/PtdParticle.h"
#include "src/pretend/components/PtdParticleController.h"
#include "src/twodee/WParticlePool.h"

namespace {

// Counts calls to the replaced operator new in the whole program, on whatever thread, and is never
// reset. RunFrames therefore works with the difference between two readings. Memory taken with
// malloc directly, without new, does not show up here.
std::atomic<long> g_allocations{0};

void* Allocate(std::size_t size) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for zero bytes still has to yield a real pointer, and malloc(0) may return null,
    // which would be taken here for a failure and thrown as bad_alloc.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    const auto alignment = static_cast<std::size_t>(align);
    // The size is rounded up to a multiple of the alignment, as aligned_alloc may demand: 100
    // bytes at alignment 64 become (100 + 63) / 64 * 64 = 128.
    if (void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment)) return p;
    throw std::bad_alloc();
}

}  // namespace

// These replace the global operators for the whole program, not just for this namespace, so new
// and delete have to stay a matched set: a block from one allocator must not reach another's
// release.
void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
// Memory from malloc and from aligned_alloc is both released with free, so every form of delete
// below can ignore the size and alignment it is given. Releases are not counted.
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    std::free(p);
}

namespace {

using platform::Json;

constexpr float kFrame = 1.0f / 60.0f;
// Also the range of "m_type" in the scene: the emitters take 0 to 6, one each.
constexpr int kKinds = 7;
constexpr int kPoolEffects = 20;

// The scene: its starter drives the game controller and the pool; the canvas holds the emitters
// under "Main" and the pool's template effect under "Effects".
Json ParticleScene(int particles, int poolEffects) {
    Json emitters = Json::array();
    for (int kind = 0; kind < kKinds; ++kind) {
        const std::string name = "E" + std::to_string(kind);
        // The remainder goes to the first kinds, one particle each, so the totals add up exactly:
        // 100 gives 15 to kinds 0 and 1 and 14 to the other five.
        const int total = particles / kKinds + (kind < particles % kKinds ? 1 : 0);
        // With no particles asked for, as in the pool's benchmark, every kind is skipped and
        // "Main" stays empty.
        if (total == 0) continue;
        emitters.push_back(
            {{"name", name},
             {"rect", {{"size", {600, 400}}}},
             {"components",
              {{{"type", "PtdObject"}},
               {{"type", "PtdParticleController"},
                {"m_type", kind},
                {"m_sprites", {"star"}},
                {"m_template", "Canvas/Main/" + name + "/Piece"},
                {"m_total", total},
                {"m_isLoop", true},
                {"m_onStartParticleEv", {{"m_type", 1}, {"m_eventId", "ev_go"}, {"m_senderId", "bench"}}}}}},
             {"children", {{{"name", "Piece"}, {"components", {{{"type", "Image"}}}}}}}});
    }
    Json effect = {{"type", "ParticleEffect"},
                   {"looping", true},
                   {"rate", 30},
                   {"maxParticles", 48},
                   {"duration", 1},
                   {"lifetime", {{"min", 0.8}, {"max", 1.2}}},
                   {"spread", 60},
                   {"gravity", {0, -50}}};
    // The pool is asked for as many copies as the stage will activate, and for one when the stage
    // wants none.
    Json pool = {
        {"type", "WParticlePool"},
        {"effectConfigs",
         {{{"effectTemplate", "Canvas/Effects/Fx"}, {"id", "fx"}, {"initCount", std::max(poolEffects, 1)}}}}};
    // ParticleStage looks up "Controller", "Canvas/Main" and "Canvas/Effects" without checking for
    // null, so a name changed here must change there too.
    return Json::array(
        {{{"name", "SceneStarter"},
          {"components",
           {{{"type", "SceneStarter"}, {"m_sceneControllerObjs", {"Controller", "Canvas/Effects"}}}}}},
         {{"name", "Controller"},
          {"components",
           {{{"type", "PtdGameController"},
             {"m_mainScreen", "Canvas/Main"},
             {"m_objectRoot", "Canvas/Main"},
             {"m_layerGroup", "Canvas/Main"}}}}},
         {{"name", "Canvas"},
          {"components", {{{"type", "Canvas"}}}},
          {"children",
           {{{"name", "Main"}, {"children", emitters}},
            {{"name", "Effects"},
             {"components", {pool}},
             {"children", {{{"name", "Fx"}, {"active", false}, {"components", {effect}}}}}}}}}});
}

// The scene built and started, warmed up so every particle has lived at least once.
class ParticleStage {
public:
    // The order matters: the objects are added and laid out, one update starts the scene, and only
    // then are the emitters and effects set going. The counts come last, after the warm-up.
    ParticleStage(int particles, int poolEffects) {
        platform::ScopedLogCapture quiet;  // no engine here: the game controller says it cannot save
        world_.SetScreenSize({1280, 720});
        for (auto& root : bench::ReadObjects(ParticleScene(particles, poolEffects)))
            world_.AddRoot(std::move(root));
        platform::LayoutRootCanvases(world_);
        world_.Update(kFrame);
        auto* controller = world_.Find("Controller")->GetComponent<quorvane::pretend::PtdGameController>();
        // One broadcast serves all the emitters, since each waits for the same pair "bench" and
        // "ev_go". Without emitters there is no "E0", and the broadcast is left out.
        if (quorvane::pretend::PtdObject* sender = controller->GetObjectById("E0"))
            controller->BroadcastEvent(*sender, quorvane::pretend::BaseSenderEv("bench", "ev_go"));
        auto* pool = world_.FindPath("Canvas/Effects")->GetComponent<zindle::twodee::WParticlePool>();
        // Spreads the effects over the screen: number 19 lands at x = 950 and y = 703 % 700 = 3.
        for (int i = 0; i < poolEffects; ++i)
            pool->Activate("fx", {static_cast<float>(i * 50 % 1200), static_cast<float>(i * 37 % 700), 0});
        // 1,500 frames, 25 seconds of scene time. Pools that grow do so here, before RunFrames
        // starts counting allocations.
        for (int i = 0; i < 60 * 25; ++i) Frame();
        for (quorvane::pretend::PtdParticleController* emitter :
             world_.FindPath("Canvas/Main")
                 ->GetComponentsInChildren<quorvane::pretend::PtdParticleController>(true)) {
            for (const quorvane::pretend::PtdParticle* particle : emitter->GetParticles())
                playing_ += particle->IsPlaying();
        }
        for (const auto& effect : pool->Objects()) livingEffects_ += effect->Particle()->IsAlive();
    }

    void Frame() {
        world_.Update(kFrame);
        world_.EndFrame();
    }
    // After the warm-up: the particles in a life, and the pool's effects playing.
    int Playing() const { return playing_; }
    int LivingEffects() const { return livingEffects_; }

private:
    platform::World world_;
    // Both counts are a snapshot from the end of the constructor; later frames do not update them.
    int playing_ = 0;
    int livingEffects_ = 0;
};

// The counter is read after the stage is built, so only the frames count. The figure is the total
// over all iterations, and a single allocation turns the whole run into an error.
void RunFrames(benchmark::State& state, ParticleStage& stage) {
    const long before = g_allocations.load();
    for (auto _ : state) stage.Frame();
    const long allocations = g_allocations.load() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations > 0) state.SkipWithError("frames of playing particles allocated");
}

void BM_EmittersFrame(benchmark::State& state) {
    const int particles = static_cast<int>(state.range(0));
    ParticleStage stage(particles, 0);
    // A quarter is enough, 25 of 100, because the count is of one instant and a particle may be
    // between lives. After this error the timed loop makes no passes.
    if (stage.Playing() < particles / 4) state.SkipWithError("the emitters are not playing");
    RunFrames(state, stage);
    bench::TimePerItem(state, "per_particle", particles);
}
BENCHMARK(BM_EmittersFrame)->Arg(100)->Arg(400)->Arg(1600);

void BM_PoolEffectsFrame(benchmark::State& state) {
    const int effects = static_cast<int>(state.range(0));
    ParticleStage stage(0, effects);
    // Looping effects should all still be alive after the warm-up, so the count must match
    // exactly.
    if (stage.LivingEffects() != effects) state.SkipWithError("the pool's effects are not playing");
    RunFrames(state, stage);
    bench::TimePerItem(state, "per_effect", effects);
}
BENCHMARK(BM_PoolEffectsFrame)->Arg(kPoolEffects);

}  // namespace
