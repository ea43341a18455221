#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace QuendraService {
struct DivisionData;
struct UserData;
} // namespace QuendraService

namespace Quendra {

class Random;

// Makes the player profile a computer opponent shows: a guest-style name, an Elo near the player's, the
// division of that Elo and a cue and chalk. The application's context provides the one of the run (Instance);
// it keeps the last profile. Main thread.
class AIUserGenerator {
public:
    std::shared_ptr<QuendraService::UserData> AIUser;

    static AIUserGenerator& Instance();
    std::shared_ptr<QuendraService::UserData> GenerateAIUser(
        const std::optional<std::vector<QuendraService::DivisionData>>& divisions, const std::string& activeUserName,
        double activeUserElo);
    std::string GenerateAIUserName(const std::string& activeUserName) const;
    double CalculateAIUserElo(double activeUserElo) const;
    void GenerateAIUserItems();
    // The same draws from a given generator (tests).
    static std::string GenerateAIUserName(const std::string& activeUserName, Random& random);
    static double CalculateAIUserElo(double activeUserElo, Random& random);
    // Hands the generator to the web connection's opponent choice.
    static void Register();
};

} // namespace Quendra
