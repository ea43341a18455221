#pragma once
#include <string>

namespace QuendraService {
struct ChargeAmountRequest;
struct MatchResultRequest;
} // namespace QuendraService

namespace Quendra {

// The replay queue of requests that must reach the server even if the game ends first; stored in the
// settings store and posted after the next login. Main thread only.
class UnresolvedHttpRequestManager {
public:
    static constexpr const char* UnresolvedRankedVersusAIKey = "UnresolvedRankedVersusAI";
    static constexpr const char* SpentItemChargesKey = "SpentItemCharges";

    // Stores the request as JSON unless one is stored already; true when it was written.
    bool WriteUnresolvedVersusAIMatchToPrefs(const QuendraService::MatchResultRequest& request);
    // Deletes the stored request when there is one.
    void DeleteUnresolvedVersusAIMatchFromPrefs();
    bool HasUnresolvedVersusAIMatch() const;
    // The stored JSON text, empty when none.
    std::string UnresolvedVersusAIMatchText() const;

    // Stores the charge report as JSON, replacing any stored one.
    void WriteChargeAmountRequestToPrefs(const QuendraService::ChargeAmountRequest& request);
    // Deletes the stored charge report when there is one.
    void DeleteChargeAmountRequestFromPrefs();
    // The stored charge report's JSON text, empty when none.
    std::string ChargeAmountRequestText() const;
};

} // namespace Quendra
