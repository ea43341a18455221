/*
 * Writes a match player's name, picture, level, flag and badge, and plays the Elo and XP bars on
 * the result screen. UpdateData stores the player that the Elo routine later reads, so it has to
 * run before UpdateUI. UpdateUI sets the still fields first, then starts two independent
 * coroutines that rewrite the badge and the level and step the bars. The coroutines look scene
 * objects up again after a wait, since an object may be gone by then.
 */
#include <algorithm>

#include "frame/localization/localization.h"
#include "frame/tools/other_extensions.h"
#include "match/v2_match_view.h"
#include "match/v2_korvel_player.h"
#include "match_interface/ingame_ui_manager.h"
#include "match_interface/panels/match_result_panel.h"
#include "match_interface/panels/player_progress_information.h"
#include "platform/engine/game_object.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/image.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "web/player_data.h"
#include "records/web/division_data.h"
#include "records/web/game_data.h"
#include "records/web/user_data.h"
#include "web/web_api_connection.h"

namespace Quendra {

namespace {
void Write(const Ref<UI::Text>& text, const std::string& value) {
    if (UI::Text* t = text.Get()) t->SetText(value);
}
void Show(const Ref<UI::Text>& text, bool shown) {
    if (UI::Text* t = text.Get()) t->GetGameObject()->SetActive(shown);
}
// The place of an Elo in a division, 0..1.
float Fraction(double elo, const QuendraService::DivisionData& division) {
    // An empty or reversed range gives a full bar and avoids a division by zero. In a division
    // from 1000 to 1200, an Elo of 1050 gives 50 / 200 = 0.25, and 1250 is clamped to 1.
    const double span = division.MaxElo - division.MinElo;
    return span <= 0 ? 1.0f : static_cast<float>(std::clamp((elo - division.MinElo) / span, 0.0, 1.0));
}
} // namespace

// ---- ProfileBaseInformation

void ProfileBaseInformation::Initialize(IngameUIManager* hub) {
    mIngameUIManager = Ref<IngameUIManager>(hub);
    mWebConnection = Ref<WebApiConnection>(hub ? hub->GetWebConnection() : nullptr);
}

void ProfileBaseInformation::UpdateData(std::shared_ptr<V2KorvelPlayer> player) {
    // Stored before the null check, so a null player clears the remembered one while the name and
    // picture on screen stay as they were.
    mPlayer = std::move(player);
    if (!mPlayer) return;
    const IngameUIManager* hub = mIngameUIManager.Get();
    const V2MatchView* gm = hub ? hub->GameManager.Get() : nullptr;
    if (gm && gm->Is(V2MatchKind::Hotseat))
        Write(Name, Localization::Localize("ID_Player") +
                        (mPlayer->PlayerType == QuendraNetwork::ClientType::Player1 ? " 1" : " 2"));
    else
        Write(Name, OtherExtensions::Truncate(
                        mPlayer->KorvelUserData ? mPlayer->KorvelUserData->DisplayName : mPlayer->Name(), 16, '.'));
    if (UI::RawImage* picture = ProfilePicture.Get()) {
        picture->SetTexture(mPlayer->UserTexture);
        // Without a texture the image is switched off rather than drawn empty.
        picture->SetEnabled(mPlayer->UserTexture != nullptr);
    }
}

// ---- ProfileGeneralInformation

void ProfileGeneralInformation::Initialize(IngameUIManager* hub) { ProfileBaseInformation::Initialize(hub); }

void ProfileGeneralInformation::UpdateUI(std::shared_ptr<V2KorvelPlayer> player) {
    if (!player) return;
    Write(LevelText, std::to_string(QuendraService::UserData::GetLevel(player->XP())));
    if (UI::RawImage* flag = FlagImage.Get()) {
        // The player's own flag needs both the setting to show it and a texture; otherwise the
        // hub's default is used, and after that the one in the web player data.
        const bool own = player->KorvelUserData && player->KorvelUserData->FlagShown && player->FlagTexture;
        const IngameUIManager* hub = mIngameUIManager.Get();
        const WebApiConnection* web = mWebConnection.Get();
        std::shared_ptr<Texture> fallback = hub ? hub->DefaultFlagTexture : nullptr;
        if (!fallback && web && web->PlayerData) fallback = web->PlayerData->DefaultFlagTexture;
        flag->SetTexture(own ? player->FlagTexture : fallback);
        flag->SetEnabled(flag->GetTexture() != nullptr);
    }
    if (UI::Image* badge = DivisionImage.Get())
        if (const IngameUIManager* hub = mIngameUIManager.Get(); hub && hub->DivisionSprite)
            badge->SetSprite(hub->DivisionSprite(player->DivisionName()));
}

// ---- PlayerProgressInformation

void PlayerProgressInformation::Initialize(IngameUIManager* hub) {
    ProfileGeneralInformation::Initialize(hub);
    for (const Ref<GameObject>& burst : {EloAnimation, XPAnimation})
        if (GameObject* go = burst.Get()) go->SetActive(false);
}

void PlayerProgressInformation::UpdateUI(std::shared_ptr<V2KorvelPlayer> player) {
    ProfileGeneralInformation::UpdateUI(player);
    const IngameUIManager* hub = mIngameUIManager.Get();
    const MatchResultPanel* result = hub ? hub->MatchResultPanel.Get() : nullptr;
    // Without result data the bars do not move, and the general fields written above stay as they
    // are.
    if (!result || !result->ResultData) return;
    const MatchResultPanelData& data = *result->ResultData;
    StartCoroutine(PlayEloSliderAnimation(data.PreviousElo, data.CurrentElo));
    StartCoroutine(PlayXPSliderAnimation(data.PreviousExperience, data.CurrentExperience));
}

void PlayerProgressInformation::ShowLevel(int level) { Write(LevelText, std::to_string(level)); }

void PlayerProgressInformation::ShowBadge(const std::string& divisionName) {
    const IngameUIManager* hub = mIngameUIManager.Get();
    if (UI::Image* badge = DivisionImage.Get(); badge && hub && hub->DivisionSprite)
        badge->SetSprite(hub->DivisionSprite(divisionName));
}

Routine PlayerProgressInformation::SlideAnimation(Ref<UI::Slider> bar, float startValue, float endValue) {
    float elapsed = 0.0f;
    while (true) {
        co_await Wait::EndOfFrame();
        elapsed += Time::DeltaTime();
        if (elapsed >= 1.0f) co_return;
        // The slide lasts 1 s, so the elapsed time doubles as the fraction: from 0.2 to 1.0, after
        // 0.5 s the bar stands at 0.2 + 0.8 * 0.5 = 0.6. A bar that is gone ends the routine.
        if (UI::Slider* slider = bar.Get()) slider->SetValue(startValue + (endValue - startValue) * elapsed);
        else co_return;
    }
}

Routine PlayerProgressInformation::Burst(Ref<GameObject> burst) {
    if (GameObject* go = burst.Get()) go->SetActive(true);
    co_await Wait::Seconds(BurstSeconds);
    co_await Wait::EndOfFrame();
    if (GameObject* go = burst.Get()) go->SetActive(false);
}

Routine PlayerProgressInformation::PlayEloSliderAnimation(double previousElo, double currentElo) {
    // The text is hidden until the bar has settled; this routine toggles it but does not write its
    // content.
    Show(EloText, false);
    const WebApiConnection* web = mWebConnection.Get();
    const auto game = web && web->PlayerData ? web->PlayerData->GameData : nullptr;
    const std::vector<QuendraService::DivisionData> none;
    const auto& divisions = game && game->Divisions ? *game->Divisions : none;
    const auto user = mPlayer ? mPlayer->KorvelUserData : nullptr;
    // The division comes from the user data of the player set by UpdateData, not from the Elo. It
    // is copied, so it stays valid across the waits below; the first listed division stands in
    // when there is none.
    std::optional<QuendraService::DivisionData> current =
        user && user->DivisionData ? user->DivisionData : std::nullopt;
    if (!current && !divisions.empty()) current = divisions.front();
    bool changed = false;
    float start = 0.0f, target = current ? Fraction(currentElo, *current) : 0.0f;
    if (current) {
        // The upper bound is exclusive: an Elo of 1200 belongs to the division that starts at
        // 1200, not to the one that ends there.
        const auto previous = std::find_if(divisions.begin(), divisions.end(), [&](const auto& d) {
            return d.MinElo <= previousElo && previousElo < d.MaxElo;
        });
        // An Elo outside the listed divisions counts as no change, which also keeps the end
        // iterator from being read.
        changed = previous != divisions.end() && previous->DivisionName != current->DivisionName;
        ShowBadge(changed ? previous->DivisionName : current->DivisionName);
        // Going from 1190 in a 1000-1200 division to 1210 in a 1200-1400 one, the bar starts at
        // 190 / 200 = 0.95 and fills to 1; then the new badge appears and the bar runs from 0 to
        // 10 / 200 = 0.05.
        if (changed) start = Fraction(previousElo, *previous);
    }
    co_await Wait::Seconds(1.0f);
    if (changed) {
        co_await SlideAnimation(EloSlider, start, 1.0f);
        co_await Wait::Seconds(1.0f);
    }
    co_await Burst(EloAnimation);
    if (changed) ShowBadge(current->DivisionName);
    co_await SlideAnimation(EloSlider, 0.0f, target);
    co_await Wait::Seconds(1.0f);
    Show(EloText, true);
}

Routine PlayerProgressInformation::PlayXPSliderAnimation(int previousXp, int currentXp) {
    Show(XPText, false);
    const WebApiConnection* web = mWebConnection.Get();
    const auto user = web && web->PlayerData ? web->PlayerData->UserData : nullptr;
    float currentFraction = 0.0f, previousFraction = 0.0f;
    std::int32_t next = 0;
    // This overload also returns how far the XP reaches into its level, which becomes the bar's
    // end point. The XP in the web user data takes precedence over the passed value.
    const int currentLevel = QuendraService::UserData::GetLevel(currentFraction, next, user ? user->XP : currentXp);
    const int previousLevel = QuendraService::UserData::GetLevel(previousFraction, next, previousXp);
    // The gain is the difference of the two passed values, so 1200 to 1350 puts 150 in the text.
    // It is written while the text is still hidden.
    Write(XPText, Localization::Format("XP:+{0}", {std::to_string(currentXp - previousXp)}));
    const bool changed = currentLevel != previousLevel;
    // After a level change the old level stays up while the bar fills to 1; the new one replaces
    // it once the burst is over.
    ShowLevel(changed ? previousLevel : currentLevel);
    co_await Wait::Seconds(1.0f);
    if (changed) {
        co_await SlideAnimation(XPSlider, previousFraction, 1.0f);
        co_await Wait::Seconds(1.0f);
    }
    co_await Burst(XPAnimation);
    ShowLevel(currentLevel);
    co_await SlideAnimation(XPSlider, 0.0f, currentFraction);
    co_await Wait::Seconds(1.0f);
    Show(XPText, true);
}

} // namespace Quendra
