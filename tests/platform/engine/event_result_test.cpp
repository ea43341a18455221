/*
 * Checks events and results: the order of handlers, what happens when the list changes during a
 * raise, how subscriptions end with their owners, and how a Result keeps value and error apart.
 * The event tests end a subscription through its connection, scope, token or owner, then raise the
 * event again to see who still answers. Tests with behaviours use the engine fixture, as game
 * objects need a current engine.
 */
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "platform/core/event.h"
#include "platform/core/result.h"
#include "engine_fixture.h"

namespace Quendra {
namespace {

struct Listener {
    std::vector<int>* calls;
    void OnValue(int v) { calls->push_back(v); }
};

TEST(EventTest, CallsInOrderAndRemovesByConnectionOrTarget) {
    Event<int> event;
    std::vector<int> calls;
    Listener listener{&calls};
    EventConnection first = event.Add([&](int v) { calls.push_back(v * 10); });
    event.Add(&listener, &Listener::OnValue);
    event.Invoke(1);
    // The lambda records 1 * 10 and the listener 1, in the order they were added.
    EXPECT_EQ(calls, (std::vector<int>{10, 1}));
    EXPECT_TRUE(event.Remove(&listener, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&listener, &Listener::OnValue));
    // Removing the listener by target leaves the other connection alone.
    EXPECT_TRUE(first);
    first.Disconnect();
    EXPECT_FALSE(first);
    calls.clear();
    event.Invoke(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(event.Empty());
}

TEST(EventTest, HandlersChangingTheListWhileRaised) {
    Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference; each is assigned only when
    // Add returns, before the first raise.
    EventConnection self, other;
    // Keeps the connections made during a raise, because a handler ends when its connection is
    // destroyed.
    std::vector<EventConnection> added;
    self = event.Add([&] {
        calls.push_back("once");
        self.Disconnect();
    });
    EventConnection remover = event.Add([&] {
        calls.push_back("remover");
        other.Disconnect();
    });
    other = event.Add([&] { calls.push_back("removed"); });
    EventConnection adder = event.Add([&] {
        calls.push_back("adder");
        added.push_back(event.Add([&] { calls.push_back("added"); }));
    });
    event.Invoke();
    // Removed ones are skipped at once; added ones wait for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "remover", "adder"}));
    calls.clear();
    event.Invoke();
    // The adder adds another handler in this raise too, but only the one from the first raise
    // runs, so "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "added"}));
}

TEST(EventTest, ClearInsideAHandlerAndDestroyedWhileRaised) {
    Event<> oneShot;
    int calls = 0;
    EventScope scope;
    oneShot.Add(scope, [&] {
        ++calls;
        oneShot.Clear();
    });
    oneShot.Add(scope, [&] { ++calls; });
    oneShot.Invoke();
    oneShot.Invoke();
    // Clear stops the second handler within the same raise, and the second raise finds nobody
    // left.
    EXPECT_EQ(calls, 1);

    auto owned = std::make_unique<Event<>>();
    int after = 0;
    // The event is destroyed from inside its own raise. Invoke must still return normally and skip
    // late, although its connection is still held.
    EventConnection ender = owned->Add([&] { owned.reset(); });
    EventConnection late = owned->Add([&] { ++after; });
    owned->Invoke();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(owned, nullptr);
    // The connections outlive their event.
    ender.Disconnect();
}

// Each way of owning a subscription ends it when the owner goes, also while the event is being raised.
class EventOwnershipTest : public Testing::EngineTest {};

// calls must be set before OnRaised runs. The lambda's owner leaves it null, as its handler only
// compares the pointer.
struct Subscriber : Behaviour {
    int* calls = nullptr;
    void OnRaised() { ++*calls; }
};

TEST_F(EventOwnershipTest, EverySubscriptionEndsWithItsOwner) {
    Event<> event;
    int calls = 0;
    auto* lambdaOwner = GameObject::Create("LambdaOwner")->AddComponent<Subscriber>();
    auto* methodOwner = GameObject::Create("MethodOwner")->AddComponent<Subscriber>();
    methodOwner->calls = &calls;
    // Adds 10, as calls stays null here. Reading it makes the handler depend on its owner, so it
    // must not run once the owner is gone.
    event.Add(lambdaOwner, [&calls, lambdaOwner] { calls += 10 + (lambdaOwner->calls == nullptr ? 0 : 1); });
    event.Add(methodOwner, &Subscriber::OnRaised);
    auto scope = std::make_unique<EventScope>();
    event.Add(*scope, [&calls] { calls += 100; });
    std::optional<EventConnection> connection = event.Add([&calls] { calls += 1000; });
    event.Invoke();
    // 10 + 1 + 100 + 1000: each handler has its own decimal place, so a missing or repeated call
    // shows in the sum.
    EXPECT_EQ(calls, 1111);
    EXPECT_EQ(event.Count(), 4U);

    Object::DestroyImmediate(lambdaOwner->GetGameObject());
    Object::DestroyImmediate(methodOwner->GetGameObject());
    scope.reset();
    connection.reset();
    Frames(1); // the memory of destroyed objects goes at the end of the frame
    calls = 0;
    event.Invoke();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(event.Empty());
}

TEST_F(EventOwnershipTest, OwnerDestroyedByAnEarlierHandlerOfTheSameRaise) {
    Event<int> event;
    std::vector<int> seen;
    auto* victim = GameObject::Create("Victim")->AddComponent<Subscriber>();
    // Added first, so it runs before the victim's own handler in the same raise.
    EventConnection killer = event.Add([victim](int) { Object::DestroyImmediate(victim->GetGameObject()); });
    event.Add(victim, [&seen](int v) { seen.push_back(v); });
    // Records the negated value, which tells its -5 from the victim's 5.
    EventConnection tail = event.Add([&seen](int v) { seen.push_back(-v); });
    event.Invoke(5);
    // The victim's handler is skipped; the rest of the raise goes on.
    EXPECT_EQ(seen, (std::vector<int>{-5}));
    // The killer and the tail remain; the victim's entry no longer counts.
    EXPECT_EQ(event.Count(), 2U);
}

TEST_F(EventOwnershipTest, RemoveAllOfEndsLambdasOfThatOwner) {
    Event<const std::string&> event;
    int calls = 0;
    auto* owner = GameObject::Create("Owner")->AddComponent<Subscriber>();
    event.Add(owner, [&calls](const std::string&) { ++calls; });
    const EventToken token = event.Add(owner, [&calls](const std::string&) { ++calls; });
    EXPECT_NE(token, 0U);
    event.RemoveAllOf(owner);
    event.Invoke("mail");
    EXPECT_EQ(calls, 0);
    // RemoveAllOf has already ended this subscription, so its token matches nothing.
    EXPECT_FALSE(event.Remove(token));
    // A plain function needs no owner.
    static int plain = 0;
    event.AddStatic([](const std::string&) { ++plain; });
    event.Invoke("mail");
    EXPECT_EQ(plain, 1);
}

TEST(ResultTest, ValueOrError) {
    Result<int> ok = Result<int>::Ok(4);
    Result<int> bad = Result<int>::Fail("no table");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.Value(), 4);
    EXPECT_TRUE(ok.Error().empty());
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.Error(), "no table");
    // A failed result has no value, so the fallback 7 is returned.
    EXPECT_EQ(bad.ValueOr(7), 7);
    // The same type for value and error stays unambiguous.
    EXPECT_EQ(Result<std::string>::Fail("e").Error(), "e");
    EXPECT_EQ(Result<std::string>::Ok("v").Value(), "v");
    EXPECT_FALSE(Result<void>::Fail("x"));
    EXPECT_TRUE(Result<void>::Ok());
}

} // namespace
} // namespace Quendra
