#pragma once
#include <vector>
#include "frame/core/korvel_behaviour.h"
#include "platform/engine/ref.h"

namespace Quendra {

class Camera;
class Transform;
class V2BallIndicator;
class V2TableEvents;

// What the three table roots share: when the table object is created it finds the match (the object
// "V2KorvelGameManager", through the table's events interface), sets the render scale from its scaled
// container, hands over and binds every ball, then lets the match wire the rest. Main thread.
class V2TableRoot : public KorvelBehaviour {
public:
    std::vector<Ref<GameObject>> Balls;
    Ref<GameObject> InActiveBallBed;
    Ref<Transform> ScaledComponentsContainer;
    Ref<GameObject> RenderedBase;
    Ref<GameObject> SpectatorLook;
    // The table's cameras: the top camera looks straight down at the bed; the side and tournament
    // cameras may be absent.
    Ref<Camera> TopCamera;
    Ref<GameObject> SideCameraContainer, TournamentCameraContainer;

    V2TableEvents* GameManager() const;
    // The table start-up; runs once, when the table object is created.
    void InitializeTable();

protected:
    // logName: the root's name for the quality-level log line (none for the pool table).
    explicit V2TableRoot(const char* logName) : mLogName(logName) {}
    void Awake() override { InitializeTable(); }
    virtual V2BallIndicator* Indicator() const { return nullptr; }

private:
    const char* mLogName;
    Ref<V2TableEvents> mGameManager;
    bool mInitialized = false;
};

// The root of the eight-ball and nine-ball table.
class EightBallPoolTable : public V2TableRoot {
public:
    EightBallPoolTable() : V2TableRoot(nullptr) {}
    Ref<V2BallIndicator> BallIndicator;

protected:
    V2BallIndicator* Indicator() const override;
};

// The root of the snooker table.
class SnookerTable : public V2TableRoot {
public:
    SnookerTable() : V2TableRoot("SnookerTable") {}
};

// The root of the carom and three-cushion table.
class CaromTable : public V2TableRoot {
public:
    CaromTable() : V2TableRoot("CaromTable") {}
};

} // namespace Quendra
