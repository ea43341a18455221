#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>
#include "platform/core/event.h"
#include "platform/core/result.h"

namespace Quendra {
namespace {

struct Listener {
    std::vector<int>* calls;
    void OnValue(int v) { calls->push_back(v); }
};

TEST(EventTest, CallsInOrderAndRemovesByTokenOrTarget) {
    Event<int> event;
    std::vector<int> calls;
    Listener listener{&calls};
    const EventToken first = event.Add([&](int v) { calls.push_back(v * 10); });
    event.Add(&listener, &Listener::OnValue);
    event.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{10, 1}));
    EXPECT_TRUE(event.Remove(&listener, &Listener::OnValue));
    EXPECT_FALSE(event.Remove(&listener, &Listener::OnValue));
    EXPECT_TRUE(event.Remove(first));
    EXPECT_FALSE(event.Remove(first));
    calls.clear();
    event.Invoke(2);
    EXPECT_TRUE(calls.empty());
}

TEST(EventTest, HandlersChangingTheListWhileRaised) {
    Event<> event;
    std::vector<std::string> calls;
    EventToken self = 0, other = 0;
    self = event.Add([&] { calls.push_back("once"); event.Remove(self); });
    event.Add([&] { calls.push_back("remover"); event.Remove(other); });
    other = event.Add([&] { calls.push_back("removed"); });
    event.Add([&] { calls.push_back("adder"); event.Add([&] { calls.push_back("added"); }); });
    event.Invoke();
    // Removed ones are skipped at once; added ones wait for the next raise.
    EXPECT_EQ(calls, (std::vector<std::string>{"once", "remover", "adder"}));
    calls.clear();
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "adder", "added"}));
}

TEST(EventTest, ClearInsideAHandlerAndDestroyedWhileRaised) {
    Event<> oneShot;
    int calls = 0;
    oneShot.Add([&] { ++calls; oneShot.Clear(); });
    oneShot.Add([&] { ++calls; });
    oneShot.Invoke();
    oneShot.Invoke();
    EXPECT_EQ(calls, 1);

    auto owned = std::make_unique<Event<>>();
    int after = 0;
    owned->Add([&] { owned.reset(); });
    owned->Add([&] { ++after; });
    owned->Invoke();
    EXPECT_EQ(after, 0);
    EXPECT_EQ(owned, nullptr);
}

TEST(ResultTest, ValueOrError) {
    Result<int> ok = Result<int>::Ok(4);
    Result<int> bad = Result<int>::Fail("no table");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok.Value(), 4);
    EXPECT_TRUE(ok.Error().empty());
    EXPECT_FALSE(bad);
    EXPECT_EQ(bad.Error(), "no table");
    EXPECT_EQ(bad.ValueOr(7), 7);
    // The same type for value and error stays unambiguous.
    EXPECT_EQ(Result<std::string>::Fail("e").Error(), "e");
    EXPECT_EQ(Result<std::string>::Ok("v").Value(), "v");
    EXPECT_FALSE(Result<void>::Fail("x"));
    EXPECT_TRUE(Result<void>::Ok());
}

} // namespace
} // namespace Quendra
