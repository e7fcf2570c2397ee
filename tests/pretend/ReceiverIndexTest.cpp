#include "src/pretend/ReceiverIndex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "src/pretend/components/PtdAnimationEvent.h"
#include "src/pretend/components/PtdAudioVisual.h"
#include "tests/pretend/PretendFixtures.h"

namespace quorvane::pretend {
namespace {

BaseReceiverEv Receiver(const std::string& eventId, ComparisonType compare = ComparisonType::Match) {
    BaseReceiverEv receiver;
    receiver.m_eventId = eventId;
    receiver.m_compareEvType = compare;
    return receiver;
}

ActivatorEv Activator(const std::string& eventId) {
    ActivatorEv activator;
    activator.m_eventId = eventId;
    return activator;
}

// Reacts to events of one class whatever their ids, as a probe may: nothing it holds tells.
class HearsEverything : public PtdComponentActive {
public:
    bool OnReceiveEvent(const BaseSenderEv&, EventScope) override { return true; }
};

// Components in delivery order, each with the receivers it was given.
class IndexedScene : public ::testing::Test {
protected:
    template <class T>
    T& Add() {
        owned_.push_back(std::make_unique<T>());
        T& component = static_cast<T&>(*owned_.back());
        places_.emplace_back(&component);
        return component;
    }
    test::FixtureReactor& Reactor(std::vector<BaseReceiverEv> listens,
                                  std::vector<ActivatorEv> activators = {}) {
        auto& reactor = Add<test::FixtureReactor>();
        reactor.m_listenEvs = std::move(listens);
        reactor.m_activateEvs = std::move(activators);
        return reactor;
    }
    std::vector<std::uint32_t> Candidates(const std::string& eventId) {
        if (!index_.IsBuilt()) index_.Build(places_);
        std::vector<std::uint32_t> scratch;
        const auto found = index_.Candidates(eventId, scratch);
        return {found.begin(), found.end()};
    }

    std::vector<std::unique_ptr<platform::Component>> owned_;
    std::vector<platform::LiveRef<IActiveComponent>> places_;
    ReceiverIndex index_;
};

TEST_F(IndexedScene, OffersAnEventOnlyToComponentsWhoseReceiversMayMatchIt) {
    Reactor({Receiver("ev_Open")});                                  // 0
    Reactor({Receiver("ev_close")}, {Activator("ev_wake")});         // 1: its activator counts too
    Reactor({Receiver("ev_", ComparisonType::StartsWith)});          // 2
    Reactor({Receiver("_open", ComparisonType::EndsWith)});          // 3
    Reactor({Receiver("pen", ComparisonType::Contain)});             // 4
    Reactor({Receiver("ev_open", ComparisonType::NotEqual)});        // 5
    Reactor({Receiver("ev_open", static_cast<ComparisonType>(9))});  // 6: never matches
    auto& animation = Add<PtdAnimationEvent>();                      // 7: receivers inside its records
    animation.m_onPlayAnimation.emplace_back().m_onPlay = Receiver("ev_open");
    auto& audioVisual = Add<PtdAudioVisual>();  // 8: its entries are receivers
    audioVisual.m_audioVisualEvs.emplace_back().m_eventId = "EV_WAKE";

    struct Case {
        const char* eventId;
        std::vector<std::uint32_t> candidates;
    };
    const Case cases[] = {
        {"EV_OPEN", {0, 7}},           // Match ignores letter case; the other comparisons do not
        {"ev_open", {0, 2, 3, 4, 7}},  // NotEqual is the one that does not want it
        {"ev_wake", {1, 2, 5, 8}},    {"ev_close", {1, 2, 5}}, {"nothing", {5}}, {"", {5}},
    };
    for (const Case& c : cases) EXPECT_EQ(Candidates(c.eventId), c.candidates) << c.eventId;
}

// Activators alone tell nothing of what a component reacts to, nor does a type that is not described.
TEST_F(IndexedScene, ComponentsThatCannotBeJudgedHearEveryEvent) {
    Reactor({Receiver("ev_open")});             // 0
    auto& probe = Add<test::FixtureReactor>();  // 1: no receivers of its own, only an activator
    probe.m_activateEvs = {Activator("ev_wake")};
    Add<HearsEverything>();          // 2: not a described type
    Reactor({Receiver("ev_open")});  // 3
    EXPECT_EQ(Candidates("ev_open"), (std::vector<std::uint32_t>{0, 1, 2, 3}));
    EXPECT_EQ(Candidates("ev_other"), (std::vector<std::uint32_t>{1, 2}));
}

TEST_F(IndexedScene, AFreedComponentIsLeftOut) {
    Reactor({Receiver("ev_open")});
    Reactor({Receiver("ev_open")});
    owned_[0].reset();
    EXPECT_EQ(Candidates("ev_open"), (std::vector<std::uint32_t>{1}));
}

}  // namespace
}  // namespace quorvane::pretend
