#pragma once
#include <string>
#include <vector>

namespace Quendra {

class GameObject;

// A value handle to a loaded (or formerly loaded) scene. Handles are never reused, so one kept after
// an unload reports IsValid and IsLoaded false, no name and no roots.
class Scene {
public:
    Scene() = default;
    explicit Scene(int handle) : mHandle(handle) {}

    int Handle() const { return mHandle; }
    bool IsValid() const;
    bool IsLoaded() const;
    // Empty for an invalid handle.
    const std::string& Name() const;
    // -1 for scenes not from the build registry (the start-up scene, the kept-across-loads scene).
    int BuildIndex() const;
    int RootCount() const;
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene&) const = default;

private:
    int mHandle = 0;
};

} // namespace Quendra
