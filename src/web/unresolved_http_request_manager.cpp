#include "web/unresolved_http_request_manager.h"

#include "platform/json/json.h"
#include "platform/storage/settings_store.h"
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

} // namespace Quendra
