#pragma once
#include <functional>
#include <string>

namespace Quendra {

class GameObject;

// A template made in code: Instantiate creates an empty root named `Name` and hands it to `Build`, which
// adds components and children. Awake and OnEnable run once the whole tree is built.
struct ObjectTemplate {
    std::string Name;
    std::function<void(GameObject& root)> Build;
};

} // namespace Quendra
