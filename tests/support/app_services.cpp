// Every program of the game's tests runs with the application's services provided, as the game does:
// one context per program, its settings in memory. A test that needs its own service (a store in a
// folder, a network with no fill) provides it over these for its own life.
#include <gtest/gtest.h>
#include "app_context.h"

namespace {

class AppServices : public ::testing::Environment {
public:
    void SetUp() override { mContext = std::make_unique<Quendra::AppContext>(); }
    void TearDown() override { mContext.reset(); }

private:
    std::unique_ptr<Quendra::AppContext> mContext;
};

const auto* const gRegistered = ::testing::AddGlobalTestEnvironment(new AppServices);

} // namespace
