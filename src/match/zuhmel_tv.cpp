/*
 * Puts pictures on the room's TV screens, taking those that came with the room first and
 * downloading the rest. Start builds one callback per screen, shows the supplied pictures and then
 * starts the downloads; both routes end in ShowOnScreen. Screens are numbered from 1, while the
 * vectors are indexed from 0.
 */
#include "match/zuhmel_tv.h"

#include "frame/log/logger.h"
#include "match/v2_match_view.h"
#include "platform/engine/game_object.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "realtime/v2_multi_session_client.h"
#include "web/web_api_connection.h"

namespace Quendra {

void ZuhmelTv::Start() {
    GameObject* go = GameObject::Find("V2KorvelGameManager");
    KorvelGameManager = Ref<V2MatchView>(go ? go->GetComponent<V2MatchView>() : nullptr);
    const Ref<ZuhmelTv> self(this);
    auto handler = [this, self](int screen) {
        return [this, self, screen](const std::shared_ptr<Texture>& texture) {
            // The download may answer after this object is gone, so self is tested before the
            // object is used.
            if (self) ShowOnScreen(screen, texture);
        };
    };
    // The callbacks must exist before the downloads start: the download loop is bounded by their
    // number and would request nothing while the list is empty.
    mCallBacks = {handler(1), handler(2), handler(3), handler(4)};
    for (size_t i = 0; i < TvPictures.size() && i < MaxScreens; ++i)
        if (TvPictures[i]) ShowOnScreen(static_cast<int>(i) + 1, TvPictures[i]);
    if (KorvelGameManager) DownloadTessamTvTexture();
}

void ZuhmelTv::DownloadTessamTvTexture() {
    const V2MatchView* gm = KorvelGameManager.Get();
    const V2MultiSessionClient* client = gm ? gm->Session() : nullptr;
    WebApiConnection* web = client ? client->WebConnection.Get() : nullptr;
    if (!web) return;
    if (TvImagesName.size() > MaxScreens)
        Logger::LogError("ZuhmelTv: more pictures than screens; the extra ones are not shown");
    const std::string base = web->ContentHost + "images/tessamTv";
    // Entry i belongs to screen i + 1. A name of "2" requests images/tessamTv2.jpg, and a screen
    // that already has a picture is skipped.
    for (size_t i = 0; i < TvImagesName.size() && i < mCallBacks.size(); ++i)
        if (i >= TvPictures.size() || !TvPictures[i])
            web->DownloadTexture(base + TvImagesName[i] + ".jpg", GetInstanceID(), mCallBacks[i], true, nullptr);
}

void ZuhmelTv::ShowOnScreen(int screen, const std::shared_ptr<Texture>& texture) {
    // Screen 0 would wrap to the largest size_t, so the one bounds check rejects numbers that are
    // too low as well as too high.
    const size_t index = static_cast<size_t>(screen - 1);
    Renderer* tv = index < TvTextures.size() ? TvTextures[index].Get() : nullptr;
    if (!tv) return;
    tv->GetGameObject()->SetActive(true);
    if (const MaterialPtr m = tv->GetMaterial()) {
        m->SetTexture("_MainTex", texture);
        // A screen without a picture (its download failed) is shown switched off rather than blank white.
        m->SetMainColor(texture ? Color::White() : OffColor);
    }
}

} // namespace Quendra
