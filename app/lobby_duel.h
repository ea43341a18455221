#pragma once
#include <string>

namespace Quendra {

class Engine;
class Window;

// A developer's run of a friend duel from the lobby (--autoplay --duel send|accept): once logged in, the
// sender opens its first friend's detail and sends an eight-ball duel as soon as that friend is online, the
// other accepts the duel it receives; both then play the live match their seat's turns by themselves to
// game over, and the screenshot shows the result. 0 when the game ended normally.
int PlayLobbyDuel(Engine& engine, Window& window, bool send, const std::string& screenshot);

} // namespace Quendra
