#include "frame/settings/language_toggle_group_item.h"

#include "frame/localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"

#include <gtest/gtest.h>

using namespace Quendra;

// The settings page fills its language list while the page is hidden, so an entry can be set up and then
// go with its scene (the lobby unloading for a match) without ever having been awake. A language switch
// after that must not reach the entry that is gone.
TEST(LanguageToggleGroupItem, AnEntryThatNeverWokeStopsListeningWhenItGoes) {
    Engine engine;
    EngineScope engineCurrent{engine};
    const std::size_t before = Localization::OnLocalizeChanged().Count();

    GameObject* hidden = GameObject::Create("LanguageEntry");
    hidden->SetActive(false);
    auto* entry = hidden->AddComponent<LanguageToggleGroupItem>();
    entry->Init(0, nullptr, nullptr);
    EXPECT_EQ(Localization::OnLocalizeChanged().Count(), before + 1);

    Object::DestroyImmediate(hidden);
    engine.Step(0.02);
    EXPECT_EQ(Localization::OnLocalizeChanged().Count(), before);
    Localization::OnLocalizeChanged().Invoke();
}
