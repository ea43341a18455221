#include "web/unresolved_http_request_manager.h"

#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
#include "web/records/charge_amount_request.h"
#include "web/records/match_result_request.h"

namespace Quendra {

bool UnresolvedHttpRequestManager::WriteUnresolvedVersusAIMatchToPrefs(const QuendraService::MatchResultRequest& request) {
    SettingsStore& store = SettingsStore::Shared();
    if (store.HasKey(UnresolvedRankedVersusAIKey)) return false;
    store.SetString(UnresolvedRankedVersusAIKey, Json::Write(request));
    store.Save();
    return true;
}

void UnresolvedHttpRequestManager::DeleteUnresolvedVersusAIMatchFromPrefs() {
    SettingsStore& store = SettingsStore::Shared();
    if (!store.HasKey(UnresolvedRankedVersusAIKey)) return;
    store.DeleteKey(UnresolvedRankedVersusAIKey);
    store.Save();
}

bool UnresolvedHttpRequestManager::HasUnresolvedVersusAIMatch() const {
    return SettingsStore::Shared().HasKey(UnresolvedRankedVersusAIKey);
}

std::string UnresolvedHttpRequestManager::UnresolvedVersusAIMatchText() const {
    return SettingsStore::Shared().GetString(UnresolvedRankedVersusAIKey);
}

void UnresolvedHttpRequestManager::WriteChargeAmountRequestToPrefs(const QuendraService::ChargeAmountRequest& request) {
    SettingsStore& store = SettingsStore::Shared();
    store.SetString(SpentItemChargesKey, Json::Write(request));
    store.Save();
}

void UnresolvedHttpRequestManager::DeleteChargeAmountRequestFromPrefs() {
    SettingsStore& store = SettingsStore::Shared();
    if (!store.HasKey(SpentItemChargesKey)) return;
    store.DeleteKey(SpentItemChargesKey);
    store.Save();
}

std::string UnresolvedHttpRequestManager::ChargeAmountRequestText() const {
    return SettingsStore::Shared().GetString(SpentItemChargesKey);
}

} // namespace Quendra
