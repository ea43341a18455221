#pragma once
#include <functional>
#include <type_traits>
#include <vector>

#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_adapter_pictures.h"
#include "frame/widgets/korvel_base_params.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_event_data.h"
#include "platform/ui/recycled_list_view.h"

namespace Quendra {

class WebApiConnection;

namespace Detail {
// True where T's definition is visible: the web client is looked up only in code that knows it.
template <class T>
concept CompleteType = requires { sizeof(T); };
template <class Dependent>
using WebConnectionType = std::conditional_t<sizeof(Dependent) != 0, WebApiConnection, void>;
} // namespace Detail

// Base of the game's recycled lists: the web connection for picture downloads, explicit gamepad
// links between the visible rows (rebuilt whenever a row is refilled, so they follow recycling), a
// replaceable smooth scroll (inherited: a new one stops the last), and the release of row pictures.
template <class TParams, class TViewsHolder>
class KorvelScrollAdapter : public UI::RecycledListView<TParams, TViewsHolder> {
    static_assert(std::is_base_of_v<KorvelBaseParams, TParams>, "parameters derive from KorvelBaseParams");
    static_assert(std::is_base_of_v<KorvelAbstractViewHolder, TViewsHolder>, "holders derive from KorvelAbstractViewHolder");
    using Base = UI::RecycledListView<TParams, TViewsHolder>;

public:
    // Takes the web connection of the object "WebConnection", then initialises the list.
    void Init(const TParams& parms) override {
        using Web = Detail::WebConnectionType<TParams>;
        if constexpr (Detail::CompleteType<Web>) {
            GameObject* host = GameObject::Find("WebConnection");
            mWebConnection = host ? host->GetComponent<Web>() : nullptr;
        }
        Base::Init(parms);
    }

    void UpdateViewsHolder(TViewsHolder* newOrRecycled) override {
        Base::UpdateViewsHolder(newOrRecycled);
        if (this->Parameters.ExplicitNavigation) SetNavigations();
    }

    virtual void UpdateAllVisibleItems() {
        for (TViewsHolder* h : std::vector<TViewsHolder*>(this->VisibleItems())) UpdateViewsHolder(h);
    }

    // Links the visible rows along the layout axis; a row without a selectable ends the walk.
    virtual void SetNavigations() {
        const TParams& p = this->Parameters;
        if (!p.ExplicitNavigation) return;
        const auto& rows = this->VisibleItems();
        const size_t n = rows.size();
        auto selectable = [&rows, n](size_t i) -> UI::Selectable* { return i < n ? rows[i]->NavigatableSelection.Get() : nullptr; };
        for (size_t i = 0; i < n; ++i) {
            UI::Selectable* s = selectable(i);
            if (!s) return;
            UI::Navigation nav = s->GetNavigation();
            nav.mode = UI::Navigation::Mode::Explicit;
            if (p.Layout == KorvelBaseParams::LayoutType::Horizontal) {
                nav.selectOnLeft = i == 0 ? p.DefaultLeftNavigation.Get() : selectable(i - 1);
                nav.selectOnRight = i + 1 == n ? p.DefaultRightNavigation.Get() : selectable(i + 1);
                nav.selectOnDown = p.DefaultDownNavigation;
                nav.selectOnUp = p.DefaultUpNavigation;
                if (!nav.selectOnRight) {
                    nav.selectOnRight = p.DefaultRightNavigation;
                    s->SetNavigation(nav);
                    return;
                }
            } else if (p.Layout == KorvelBaseParams::LayoutType::Vertical) {
                nav.selectOnUp = i == 0 ? p.DefaultUpNavigation.Get() : selectable(i - 1);
                nav.selectOnDown = i + 1 == n ? p.DefaultDownNavigation.Get() : selectable(i + 1);
                nav.selectOnLeft = p.DefaultLeftNavigation;
                nav.selectOnRight = p.DefaultRightNavigation;
                if (!nav.selectOnDown) {
                    nav.selectOnDown = p.DefaultDownNavigation;
                    s->SetNavigation(nav);
                    return;
                }
            }
            s->SetNavigation(nav);
        }
    }

    virtual void UnloadTexture(TViewsHolder* newOrRecycled, int instanceId) {
        if (newOrRecycled) KorvelAdapterPictures::UnloadTexture(*newOrRecycled, instanceId, Visible());
    }
    bool IsTextureUsedByAnotherViewsHolder(const TexturePtr& texture, const TViewsHolder* holder) const {
        return holder && KorvelAdapterPictures::IsTextureUsedByAnotherViewsHolder(texture, *holder, Visible());
    }
    void DisableAllVisibleRawImages() { KorvelAdapterPictures::DisableAllVisibleRawImages(Visible()); }
    void DisableVisibleItemSprites() { KorvelAdapterPictures::DisableVisibleItemSprites(Visible()); }

    // Registers no listener, as the screens expect; selection reaches rows through OnItemSelected.
    void SetButtonEventTriggers(TViewsHolder*, std::function<void(TViewsHolder*)>, std::function<void(TViewsHolder*)>, GameObject*) {}
    void OnItemSelected(UI::BaseEventData&, TViewsHolder* holder, const std::function<void(TViewsHolder*)>& action) {
        if (action) action(holder);
    }
    void OnItemDeselected(UI::BaseEventData&, TViewsHolder* holder, const std::function<void(TViewsHolder*)>& action) {
        if (action) action(holder);
    }

protected:
    WebApiConnection* mWebConnection = nullptr;

private:
    std::vector<const UI::AbstractViewsHolder*> Visible() const {
        return {this->VisibleItems().begin(), this->VisibleItems().end()};
    }
};

} // namespace Quendra
