// Pretend-play scenes: event delivery per object offered (100 to 10,000 objects, each
// with five active components), one frame of the game controller, the save the S key
// or a scene change makes, and "ptddata.txt" written and read against plain nlohmann::json
// doing the same work on the same bytes.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/BenchSupport.h"
#include "platform/core/World.h"
#include "platform/scene/TypeRegistry.h"
#include "platform/services/DataFolder.h"
#include "platform/services/Files.h"
#include "platform/services/Log.h"
#include "src/core/JsonDataSerializer.h"
#include "src/core/PersisterFile.h"
#include "src/pretend/PtdComponentActive.h"
#include "src/pretend/PtdGameController.h"
#include "src/pretend/save/PtdPersister.h"
#include "tests/support/ScratchFolder.h"

namespace {

using platform::Json;
using quorvane::pretend::BaseReceiverEv;
using quorvane::pretend::BaseSenderEv;
using quorvane::pretend::EventScope;

constexpr int kComponentsPerObject = 5;
constexpr int kPairsPerObject = 10;
constexpr float kFrame = 1.0f / 60.0f;

// Counts the events it reacts to, after the activators had their say, as components do.
class BenchReactor : public quorvane::pretend::PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override {
        PtdComponentActive::OnReceiveEvent(ev, scope);
        if (!IsActive()) return false;
        for (const BaseReceiverEv& receiver : m_listenEvs) {
            if (!receiver.Matches(ev, scope, false)) continue;
            ++m_reactions;
            return true;
        }
        return false;
    }

    template <class T>
    static void Describe(platform::TypeBuilder<T>& t) {
        PtdComponentActive::Describe(t);
        t.Field("m_listenEvs", &T::m_listenEvs);
    }

    std::vector<BaseReceiverEv> m_listenEvs;
    long m_reactions = 0;
};

const bool registered = [] {
    platform::TypeRegistry::Instance().Register<BenchReactor>("BenchReactor");
    return true;
}();

Json Receiver(int scope, const std::string& eventId) {
    // Contain "" hears every sender.
    return {{"m_type", scope},
            {"m_eventId", eventId},
            {"m_compareEvType", 0},
            {"m_senderId", ""},
            {"m_compareSenderType", 1}};
}

// One activator and two receivers per component: what most components carry.
Json PretendObject(int n) {
    Json activator = Receiver(1, "ev_sleep");
    activator["m_flag"] = false;
    Json components = Json::array({{{"type", "PtdObject"}, {"m_isSaveable", true}}});
    for (int c = 0; c < kComponentsPerObject; ++c) {
        components.push_back({{"type", "BenchReactor"},
                              {"m_activateEvs", Json::array({activator})},
                              {"m_listenEvs", Json::array({Receiver(0, "ev_all"), Receiver(1, "ev_all")})}});
    }
    return {{"name", "Obj" + std::to_string(n)},
            {"rect", {{"pos", {(n * 37) % 1200 - 600.5, (n * 53) % 680 - 340.25}}}},
            {"components", components}};
}

Json PretendObjects(int objects) {
    Json main = Json::array();
    for (int n = 0; n < objects; ++n) main.push_back(PretendObject(n));
    return main;
}

const Json kBoot = Json::parse(R"([
  {"name": "Engine", "components": [{"type": "QrvEngine", "m_systemTemplates": ["GamePersisters"]}]}
])");
const Json kPersisters = Json::parse(R"({
  "name": "GamePersisters",
  "components": [{"type": "GamePersisters"}],
  "children": [{"name": "PtdPersister", "components": [{"type": "PtdPersister"}]}]
})");

// The start scene with the engine and its persisters, and one pretend-play scene.
class BenchScenes : public platform::ISceneSource {
public:
    explicit BenchScenes(int objects) : objects_(objects) {
        templates_["GamePersisters"] = std::move(Read(Json::array({kPersisters})).front());
    }

    std::optional<BuiltScene> Build(std::string_view name) override {
        BuiltScene scene;
        scene.roots = Read(name == "Boot" ? kBoot : bench::PretendScene(PretendObjects(objects_)));
        return scene;
    }

private:
    std::vector<std::unique_ptr<platform::SceneObject>> Read(const Json& objects) {
        return bench::ReadObjects(objects, [this](std::string_view name) -> const platform::SceneObject* {
            auto it = templates_.find(std::string(name));
            return it == templates_.end() ? nullptr : it->second.get();
        });
    }

    int objects_;
    std::map<std::string, std::unique_ptr<platform::SceneObject>> templates_;
};

// A data folder of its own for the run.
class BenchDataFolder {
public:
    BenchDataFolder() { platform::UsePersistentDataPath(folder_.Path()); }
    ~BenchDataFolder() { platform::UsePersistentDataPath({}); }

private:
    platform::test::ScratchFolder folder_;
};

// The program started and the pretend-play scene entered, its first frame played.
class PretendProgram {
public:
    explicit PretendProgram(int objects) : scenes_(objects) {
        platform::SetLogLevel(platform::LogLevel::Error);
        world_.SetSceneSource(&scenes_);
        for (const char* scene : {"Boot", "Bench"}) {
            world_.LoadScene(scene);
            world_.EndFrame();
        }
        controller_ = world_.Find("Controller")->GetComponent<quorvane::pretend::PtdGameController>();
        sender_ = controller_->GetObjectById("Obj0");
    }

    quorvane::pretend::PtdGameController& Controller() { return *controller_; }
    quorvane::pretend::PtdObject& Sender() { return *sender_; }
    platform::World& World() { return world_; }

private:
    BenchDataFolder folder_;
    BenchScenes scenes_;
    platform::World world_;
    quorvane::pretend::PtdGameController* controller_ = nullptr;
    quorvane::pretend::PtdObject* sender_ = nullptr;
};

void PerObject(benchmark::State& state, int objects) {
    bench::TimePerItem(state, "per_object", objects);
}

void Deliver(benchmark::State& state, const BaseSenderEv& ev) {
    const int objects = static_cast<int>(state.range(0));
    PretendProgram program(objects);
    for (auto _ : state) program.Controller().BroadcastEvent(program.Sender(), ev);
    PerObject(state, objects);
    state.SetComplexityN(objects);
}

void BM_DeliverMatchingNothing(benchmark::State& state) {
    Deliver(state, BaseSenderEv("bench", "ev_nothing"));
}

void BM_DeliverMatchingEveryObject(benchmark::State& state) {
    Deliver(state, BaseSenderEv("bench", "ev_all"));
}

void BM_UpdateSceneController(benchmark::State& state) {
    PretendProgram program(static_cast<int>(state.range(0)));
    for (auto _ : state) program.Controller().UpdateSceneController(kFrame);
}

// The S key's save, as a scene change makes it too: every saveable object's record
// (ten pairs each) into the scene's list, then every persister's file.
void BM_SaveOnSKey(benchmark::State& state) {
    PretendProgram program(static_cast<int>(state.range(0)));
    for (int n = 0; n < state.range(0); ++n) {
        quorvane::pretend::SaveObjectData& data =
            program.Controller().GetObjectById("Obj" + std::to_string(n))->ObjectData();
        for (int k = 3; k < kPairsPerObject; ++k) data.InsertPair({"key" + std::to_string(k), n * k});
    }
    platform::Input& input = program.World().GetInput();
    for (auto _ : state) {
        input.KeyDown("s");
        input.BeginFrame();
        program.Controller().UpdateSceneController(kFrame);
        input.KeyUp("s");
        input.BeginFrame();
    }
}

// A "ptddata.txt" of one scene with 1,000 saveable objects of ten pairs each.
quorvane::pretend::PtdPersisterData SavedData(int objects) {
    quorvane::pretend::PtdPersisterData data;
    quorvane::pretend::SceneData& scene = data.m_sceneData.emplace_back("kitchen");
    for (int n = 0; n < objects; ++n) {
        quorvane::pretend::SaveObjectData& record = scene.m_saveables.emplace_back("Obj" + std::to_string(n));
        record.AddPair({"x", (n * 37) % 1200 - 600});
        record.AddPair({"y", (n * 53) % 680 - 340});
        record.AddPair({"parent", n % 4 == 0 ? "Basket" : ""});
        for (int k = 3; k < kPairsPerObject; ++k) record.AddPair({"active" + std::to_string(k), k % 2});
    }
    return data;
}

class SavedFile {
public:
    explicit SavedFile(int objects) {
        persister_.m_data = SavedData(objects);
        persister_.Save(serializer_);
        text_ =
            *platform::ReadFileText(quorvane::core::PersisterPath(quorvane::pretend::PtdPersister::FileName));
    }
    quorvane::pretend::PtdPersister& Persister() { return persister_; }
    quorvane::core::JsonDataSerializer& Serializer() { return serializer_; }
    const std::string& Text() const { return text_; }

private:
    BenchDataFolder folder_;
    quorvane::core::JsonDataSerializer serializer_;
    quorvane::pretend::PtdPersister persister_;
    std::string text_;
};

void FileSize(benchmark::State& state, const SavedFile& file) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(file.Text().size()));
}

// Ours: the record to compact JSON, written through a temporary file and a rename.
void BM_PtdDataSave(benchmark::State& state) {
    SavedFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) file.Persister().Save(file.Serializer());
    FileSize(state, file);
}

// Ours: the file read and mapped onto a new record.
void BM_PtdDataLoad(benchmark::State& state) {
    SavedFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) file.Persister().Init(file.Serializer());
    FileSize(state, file);
}

// The yardstick of the save: plain nlohmann::json dumps the same record and writes it as durably
// as ours does (a temporary file, fsync, rename, and an fsync of the folder).
void BM_NlohmannDumpAndWrite(benchmark::State& state) {
    SavedFile file(static_cast<int>(state.range(0)));
    const nlohmann::json parsed = nlohmann::json::parse(file.Text());
    const std::filesystem::path target = quorvane::core::PersisterPath("nlohmann.txt");
    const std::filesystem::path temp = quorvane::core::PersisterPath("nlohmann.txt.tmp");
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (auto _ : state) {
        const std::string text = parsed.dump();
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        const bool written = fd >= 0 &&
                             ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size()) &&
                             ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!written || std::rename(temp.c_str(), target.c_str()) != 0 || ::fsync(folder) != 0) {
            state.SkipWithError("the file cannot be written");
            break;
        }
    }
    ::close(folder);
    FileSize(state, file);
}

// The yardstick of the load: the same text parsed by plain nlohmann::json, in memory.
void BM_NlohmannParse(benchmark::State& state) {
    SavedFile file(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(nlohmann::json::parse(file.Text()));
    FileSize(state, file);
}

BENCHMARK(BM_DeliverMatchingNothing)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeliverMatchingEveryObject)
    ->RangeMultiplier(10)
    ->Range(100, 10000)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UpdateSceneController)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveOnSKey)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PtdDataSave)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PtdDataLoad)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannDumpAndWrite)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NlohmannParse)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
