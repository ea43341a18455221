#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quendra {

// The developers' command console: named commands with text arguments, registered by whoever offers
// them while they exist. A line is the name followed by its arguments, separated by blanks. Main thread.
class CommandConsole {
public:
    using Handler = std::function<void(const std::vector<std::string>& arguments)>;

    // Replaces a command of the same name.
    static void Register(std::string name, Handler handler);
    static void Unregister(std::string_view name);
    static bool IsRegistered(std::string_view name);
    // The registered names, sorted.
    static std::vector<std::string> Names();
    // Runs the line's command; false (logged) for an empty line or an unknown name.
    static bool Execute(std::string_view line);
    // "true"/"1"/"on" read as true, anything else as false.
    static bool ReadBool(const std::vector<std::string>& arguments, std::size_t index);
};

} // namespace Quendra
