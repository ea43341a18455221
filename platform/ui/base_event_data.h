#pragma once

namespace Quendra {
class GameObject;
}

namespace Quendra::UI {

class EventSystem;

// What every interface event carries. Handlers mark it used to stop further default handling.
class BaseEventData {
public:
    explicit BaseEventData(EventSystem* eventSystem = nullptr) : mEventSystem(eventSystem) {}
    virtual ~BaseEventData() = default;
    EventSystem* GetEventSystem() const { return mEventSystem; }
    bool Used() const { return mUsed; }
    void Use() { mUsed = true; }
    void Reset() { mUsed = false; }
    // The event system's selected object when the event was made.
    GameObject* SelectedObject() const;

private:
    EventSystem* mEventSystem;
    bool mUsed = false;
};

} // namespace Quendra::UI
