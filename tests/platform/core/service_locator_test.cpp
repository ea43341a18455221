/*
 * Checks that a lookup answers with the latest service still provided, or with one null object per
 * type, reported as an error, when there is none. Greeter and Counter cover the two ways of
 * building that null object: from a NullService tag or by default construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "platform/core/console.h"
#include "platform/core/service_locator.h"

namespace Quendra {
namespace {

// A service with a null object that says so, and a real one that does the work.
struct Greeter {
    Greeter() = default;
    // Sets Null, which tells the null object from a Greeter built by default.
    explicit Greeter(NullService) : Null(true) {}
    std::string Greet() const { return Null ? std::string() : "hello from " + Name; }
    bool Null = false;
    std::string Name;
};

// A service without a null constructor: its default instance is its null object.
struct Counter {
    int Count = 0;
};

struct ConsoleCapture {
    ConsoleCapture() {
        // The sink captures this object, so the destructor has to put the previous sink back
        // before errors is destroyed.
        previous = Console::SetSink([this](Console::Level level, std::string_view line) {
            if (level == Console::Level::Error) errors.emplace_back(line);
        });
    }
    ~ConsoleCapture() { Console::SetSink(std::move(previous)); }
    std::vector<std::string> errors;
    Console::Sink previous;
};

TEST(ServiceLocator, WithNoneProvidedTheNullObjectAnswersAndIsLoggedOnce) {
    ConsoleCapture log;
    Greeter& null = ServiceLocator::Get<Greeter>("Greeter");
    EXPECT_TRUE(null.Null);
    EXPECT_EQ(null.Greet(), "");
    EXPECT_EQ(&ServiceLocator::Get<Greeter>("Greeter"), &null) << "one null object per type";
    Counter& counter = ServiceLocator::Get<Counter>("Counter");
    EXPECT_EQ(counter.Count, 0);
    ServiceLocator::Get<Counter>("Counter");
    EXPECT_TRUE(ServiceLocator::NullUsed<Greeter>());
    // Each type was asked for twice, which still gives one error for Greeter and one for Counter.
    ASSERT_EQ(log.errors.size(), 2u) << "once per type, however often it is reached";
    EXPECT_EQ(log.errors[0], "Greeter: none is provided; its null object answers and does nothing");
    EXPECT_NE(log.errors[1].find("Counter"), std::string::npos);
}

TEST(ServiceLocator, ALaterServiceShadowsAnEarlierOneUntilItIsWithdrawn) {
    Greeter app, test, inner;
    app.Name = "app";
    test.Name = "test";
    inner.Name = "inner";
    ProvidedService<Greeter> providedApp(app);
    {
        ProvidedService<Greeter> providedTest(test);
        EXPECT_EQ(ServiceLocator::Get<Greeter>("Greeter").Greet(), "hello from test");
        // Provided without a ProvidedService guard, so it has to be withdrawn by hand below.
        ServiceLocator::Provide(&inner);
        EXPECT_EQ(ServiceLocator::Find<Greeter>(), &inner);
        // Withdrawn out of order: the latest still provided answers.
        ServiceLocator::Withdraw(&test);
        EXPECT_EQ(ServiceLocator::Find<Greeter>(), &inner);
        ServiceLocator::Withdraw(&inner);
    }
    // test was already withdrawn by hand when providedTest left its scope, and that must not take
    // app away as well.
    EXPECT_EQ(ServiceLocator::Find<Greeter>(), &app);
    ServiceLocator::Provide<Greeter>(nullptr);
    EXPECT_EQ(ServiceLocator::Find<Greeter>(), &app) << "nothing is no service";
}

} // namespace
} // namespace Quendra
