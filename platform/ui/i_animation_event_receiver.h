#pragma once
#include <functional>
#include <map>
#include <string>

namespace Quendra::UI {

struct AnimationEvent;

// A component that clip events can call by method name. It registers its callable methods (usually in
// Awake); the animator on the same object calls the one a clip event names.
class IAnimationEventReceiver {
public:
    virtual ~IAnimationEventReceiver() = default;
    // Runs the method registered under the event's function name; false when there is none.
    bool ReceiveAnimationEvent(const AnimationEvent& event);

protected:
    void RegisterAnimationEvent(const std::string& functionName, std::function<void(const AnimationEvent&)> method);

private:
    std::map<std::string, std::function<void(const AnimationEvent&)>, std::less<>> mMethods;
};

} // namespace Quendra::UI
