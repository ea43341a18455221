#pragma once
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include "platform/engine/behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class WebApiConnection;

// The app-wide wrapper over the engine's analytics: the launch and quit events and named custom events.
// A failing call never reaches the caller: it is logged. Main thread.
class QuendraEngineAnalytics : public Behaviour {
public:
    static QuendraEngineAnalytics* Instance();

    // Keeps the connection, keeps this object across scene loads and sends "applaunch".
    void Initialize(WebApiConnection* webConnection);
    // Sends a custom event, with the attributes when there are some.
    void SendEvent(const std::string& eventName, const std::optional<std::map<std::string, std::string>>& attributes);
    // Sends "appQuit" with the play time since the launch.
    void SendQuitEvent();
    // "h:m:s" without leading zeros.
    static std::string PlayTimeText(std::chrono::seconds played);

protected:
    void OnApplicationQuit() override;

private:
    std::string IsNewUserText() const;

    Ref<WebApiConnection> mWebConnection;
    std::chrono::system_clock::time_point mStartTime{};
    std::chrono::system_clock::time_point mEndTime{};
};

} // namespace Quendra
