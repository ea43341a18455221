/*
 * Keeps one process-wide table from command name to handler; Execute splits a line at whitespace,
 * looks up the first word and passes on the rest. The table has no lock, so all calls must stay on
 * one thread.
 */
#include "platform/core/command_console.h"

#include <map>
#include <sstream>

#include "platform/core/console.h"

namespace Quendra {

namespace {
// Built on first use, so registration during static initialisation works. std::less<> lets find
// take a string_view without building a string.
std::map<std::string, CommandConsole::Handler, std::less<>>& Commands() {
    static std::map<std::string, CommandConsole::Handler, std::less<>> commands;
    return commands;
}
} // namespace

void CommandConsole::Register(std::string name, Handler handler) { Commands()[std::move(name)] = std::move(handler); }

void CommandConsole::Unregister(std::string_view name) {
    if (auto it = Commands().find(name); it != Commands().end()) Commands().erase(it);
}

bool CommandConsole::IsRegistered(std::string_view name) { return Commands().find(name) != Commands().end(); }

std::vector<std::string> CommandConsole::Names() {
    std::vector<std::string> names;
    for (const auto& [name, handler] : Commands()) names.push_back(name);
    return names;
}

bool CommandConsole::Execute(std::string_view line) {
    std::istringstream words{std::string(line)};
    std::string name;
    if (!(words >> name)) {
        Console::Warning("CommandConsole: empty command");
        return false;
    }
    const auto it = Commands().find(name);
    // A command registered with an empty handler is also refused here, since calling it would
    // throw, although IsRegistered reports it.
    if (it == Commands().end() || !it->second) {
        Console::Warning("CommandConsole: unknown command: " + name);
        return false;
    }
    std::vector<std::string> arguments;
    // Quotes have no meaning: "a b" in quotes arrives as two arguments, each with one quote mark.
    for (std::string word; words >> word;) arguments.push_back(word);
    // A copy: the command may unregister itself.
    const Handler handler = it->second;
    handler(arguments);
    return true;
}

bool CommandConsole::ReadBool(const std::vector<std::string>& arguments, std::size_t index) {
    if (index >= arguments.size()) return false;
    const std::string& a = arguments[index];
    // Only these spellings match; "TRUE" and "On" read as false.
    return a == "true" || a == "True" || a == "1" || a == "on";
}

} // namespace Quendra
