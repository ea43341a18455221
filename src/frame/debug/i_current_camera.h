#pragma once

namespace Quendra {

class Camera;

// A scene's camera manager as the developer labels see it: the camera that draws the view now.
class ICurrentCamera {
public:
    virtual ~ICurrentCamera() = default;
    virtual Camera* GetCurrentCamera() const = 0;
};

} // namespace Quendra
