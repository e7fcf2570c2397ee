#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/input/Input.h"
#include "platform/math/Vector.h"
#include "platform/services/Scheduler.h"

namespace platform {

class Component;

// Builds scenes by name; the content catalogue is one, tests make their own.
class ISceneSource {
public:
    struct BuiltScene {
        std::vector<std::unique_ptr<SceneObject>> roots;
        int buildIndex = -1;
    };
    virtual ~ISceneSource() = default;
    // None when the scene cannot be built; the source logs why.
    virtual std::optional<BuiltScene> Build(std::string_view name) = 0;
};

// Everything that is alive: the loaded scene's roots and the roots kept across
// loads. It runs the lifecycle steps, destroys at the end of the frame and
// performs scene loads there too.
class World {
public:
    using SceneLoadedFn = std::function<void(int buildIndex)>;
    using SceneChangedFn = std::function<void(const std::string& left, const std::string& entered)>;

    World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    // The world of the running program (the last one made that is still alive).
    static World* Current();

    Vec2 ScreenSize() const { return screenSize_; }
    void SetScreenSize(Vec2 size) { screenSize_ = size; }

    // --- roots ---
    SceneObject* AddRoot(std::unique_ptr<SceneObject> root);
    SceneObject* CreateRoot(std::string name) {
        return AddRoot(std::make_unique<SceneObject>(std::move(name)));
    }
    void DontDestroyOnLoad(SceneObject& object);
    bool IsPersistent(const SceneObject& object) const;
    // Roots in drawing and update order: those kept across loads first, then the scene's.
    std::vector<SceneObject*> Roots() const;
    // The first live object with this name, depth first over all roots.
    SceneObject* Find(std::string_view name) const;
    // "Root/Child/Grandchild" by names from a root.
    SceneObject* FindPath(std::string_view path) const;

    // --- scenes ---
    void SetSceneSource(ISceneSource* source) { source_ = source; }
    // Asks for a load; it happens at the end of the frame so the frame's work finishes first.
    void LoadScene(std::string name);
    bool HasPendingLoad() const { return pendingScene_.has_value(); }
    const std::string& ActiveSceneName() const { return sceneName_; }
    // How many scene loads this world has performed: what was kept for a scene goes when it moves on.
    int ScenesLoaded() const { return scenesLoaded_; }
    int ActiveSceneIndex() const { return sceneIndex_; }
    int SubscribeSceneLoaded(SceneLoadedFn fn);
    int SubscribeSceneChanged(SceneChangedFn fn);
    void Unsubscribe(int id);

    // This frame's pointers, touches and keys, fed by the backend or a script.
    Input& GetInput() { return input_; }
    const Input& GetInput() const { return input_; }

    // Routines resumed on the main thread, after the components' updates.
    Scheduler& Routines() { return routines_; }

    // --- frame ---
    // First-frame steps of components not yet started, Update on every live one, then due routines.
    void Update(float dt);
    // Removes what was destroyed this frame, then performs a requested scene load.
    void EndFrame();
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // OnSuspend on every live component.
    void Suspend();
    // Destroys everything, scene and kept objects alike, as at program end.
    void Shutdown();
    // The game asks to end; the frame loop stops after this frame, as when the window closes.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

private:
    friend class SceneObject;
    friend class Component;

    std::unique_ptr<SceneObject> TakeRoot(SceneObject& root);
    int RootIndex(const SceneObject& root) const;
    // Brings lifecycle steps up to date after activation, attachment or a new component.
    void RefreshSubtree(SceneObject& object);
    void RefreshComponent(Component& component);
    void QueueDestroy(SceneObject& object);
    void RunPendingStarts();
    void FlushDestroyed();
    void DestroyNow(std::vector<std::unique_ptr<SceneObject>>& owners, SceneObject& object);
    void PerformLoad(const std::string& name);
    void NotifyDestroy(SceneObject& object);

    template <class Fn>
    void ForEachLiveComponent(Fn&& fn);

    Vec2 screenSize_{1280, 720};
    std::vector<std::unique_ptr<SceneObject>> persistentRoots_;
    std::vector<std::unique_ptr<SceneObject>> sceneRoots_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Component*> frameSnapshot_;
    bool walkingComponents_ = false;
    ISceneSource* source_ = nullptr;
    std::optional<std::string> pendingScene_;
    std::string sceneName_;
    int sceneIndex_ = -1;
    int scenesLoaded_ = 0;
    bool paused_ = false;
    bool shuttingDown_ = false;
    bool quitRequested_ = false;
    int nextSubscription_ = 1;
    std::vector<std::pair<int, SceneLoadedFn>> sceneLoaded_;
    std::vector<std::pair<int, SceneChangedFn>> sceneChanged_;
    World* previous_ = nullptr;
    Input input_;
    Scheduler routines_;
};

}  // namespace platform
