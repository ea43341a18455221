#pragma once
#include "platform/core/result.h"
#include "platform/core/service_locator.h"

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace Quendra {

// The engine's analytics: named custom events with optional string-keyed attributes. No analytics vendor
// can be reached from this build: the last RecordLimit events are kept in memory and nothing is sent.
// An event without a name fails. Main thread only.
class EngineAnalytics {
public:
    struct Record {
        std::string Name;
        std::map<std::string, std::string> Attributes;
    };
    static constexpr std::size_t RecordLimit = 256;

    EngineAnalytics() = default;
    // Keeps no event.
    explicit EngineAnalytics(NullService) : mNull(true) {}
    // The sink provided to the ServiceLocator, else the null sink.
    static EngineAnalytics& Shared();

    Result<void> CustomEvent(const std::string& name, const std::map<std::string, std::string>& attributes = {});
    const std::deque<Record>& Events() const { return mEvents; }

private:
    std::deque<Record> mEvents;
    bool mNull = false;
};

// The attribution service: started once with an application token and its settings, then tracks events
// identified by short tokens. Simulated like the other vendor services: tracked tokens are kept in
// memory. Before Start, or with a token that is not 6 lower-case letters and digits, a call fails.
class AttributionService {
public:
    struct Settings {
        std::string AppToken;
        // The vendor's scale from verbose 1 to suppress 7.
        int LogLevel = 3;
        bool Production = true;
        bool SendInBackground = false;
        bool EventBuffering = false;
        bool LaunchDeferredDeeplink = true;
    };
    static constexpr std::size_t RecordLimit = 256;

    AttributionService() = default;
    // Never starts, so every event fails.
    explicit AttributionService(NullService) : mNull(true) {}
    static AttributionService& Shared();

    // Fails when the app token is not 12 lower-case letters and digits.
    Result<void> Start(const Settings& settings);
    bool IsStarted() const { return mStarted; }
    const Settings& CurrentSettings() const { return mSettings; }
    Result<void> TrackEvent(const std::string& token);
    const std::deque<std::string>& TrackedTokens() const { return mTokens; }

private:
    Settings mSettings;
    bool mStarted = false;
    bool mNull = false;
    std::deque<std::string> mTokens;
};

} // namespace Quendra
