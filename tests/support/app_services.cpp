// Every program of the game's tests runs with the application's services provided, as the game does:
// one context per program, its settings in memory. A test that needs its own service (a store in a
// folder, a network with no fill) provides it over these for its own life. The thread-checked build
// links no game module above the web client, so its programs get the platform's part alone.
#include <gtest/gtest.h>
#include <memory>
#ifdef QUENDRA_TEST_PLATFORM_CONTEXT
#include "platform_context.h"
using TestContext = Quendra::PlatformContext;
#else
#include "app_context.h"
using TestContext = Quendra::AppContext;
#endif

namespace {

class AppServices : public ::testing::Environment {
public:
    void SetUp() override { mContext = std::make_unique<TestContext>(); }
    void TearDown() override { mContext.reset(); }

private:
    std::unique_ptr<TestContext> mContext;
};

const auto* const gRegistered = ::testing::AddGlobalTestEnvironment(new AppServices);

} // namespace
