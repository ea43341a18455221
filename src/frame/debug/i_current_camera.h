#pragma once

namespace Quendra {

class Behaviour;
class Camera;

// A scene's camera manager as the developer labels see it: the camera that draws the view now.
class ICurrentCamera {
public:
    virtual ~ICurrentCamera() = default;
    virtual Camera* GetCurrentCamera() const = 0;

    // The scene's camera manager (on "CameraManager" or "V2CameraManager"); none when the scene has none.
    // `behaviour` is its component, for the owner to hold a handle that knows when it is gone.
    static ICurrentCamera* FindInScene(Behaviour** behaviour = nullptr);
};

} // namespace Quendra
