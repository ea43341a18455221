#pragma once
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <type_traits>
#include <vector>

#include "frame/widgets/korvel_abstract_view_holder.h"
#include "frame/widgets/korvel_adapter_pictures.h"
#include "frame/widgets/korvel_base_params.h"
#include "platform/engine/game_object.h"
#include "platform/ui/base_event_data.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/recycled_list_view.h"

namespace Quendra {

class WebApiConnection;

namespace Detail {
// True where T's definition is visible: the web client is looked up only in code that knows it.
template <class T>
concept CompleteType = requires {
    sizeof(T);
};
template <class Dependent>
using WebConnectionType = std::conditional_t<sizeof(Dependent) != 0, WebApiConnection, void>;
} // namespace Detail

// Base of the game's recycled lists: the web connection for picture downloads, explicit gamepad
// links between the visible rows (rebuilt whenever the rows in view change, so they follow recycling,
// with the focus kept on its item and its neighbours scrolled into view), a
// replaceable smooth scroll (inherited: a new one stops the last), and the release of row pictures.
template <class TParams, class TViewsHolder>
class KorvelScrollAdapter : public UI::RecycledListView<TParams, TViewsHolder> {
    static_assert(std::is_base_of_v<KorvelBaseParams, TParams>, "parameters derive from KorvelBaseParams");
    static_assert(std::is_base_of_v<KorvelAbstractViewHolder, TViewsHolder>,
                  "holders derive from KorvelAbstractViewHolder");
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

    // Links the visible rows along the layout axis; a row without a selectable ends the walk. Only the
    // list's own first and last items lead out to the defaults: a row at the edge of the view with
    // more items beyond has no link there, as the focus keeps a neighbour in view (FollowFocus).
    virtual void SetNavigations() {
        const TParams& p = this->Parameters;
        if (!p.ExplicitNavigation) return;
        const auto& rows = this->VisibleItems();
        const size_t n = rows.size();
        const int last = this->GetItemsCount() - 1;
        auto selectable = [&rows, n](size_t i) -> UI::Selectable* {
            return i < n ? rows[i]->NavigatableSelection.Get() : nullptr;
        };
        for (size_t i = 0; i < n; ++i) {
            UI::Selectable* s = selectable(i);
            if (!s) return;
            const bool first = rows[i]->ItemIndex == 0, end = rows[i]->ItemIndex == last;
            const bool gap = i + 1 < n && !selectable(i + 1);
            const bool horizontal = p.Layout == KorvelBaseParams::LayoutType::Horizontal;
            UI::Selectable* endBefore = (horizontal ? p.DefaultLeftNavigation : p.DefaultUpNavigation).Get();
            UI::Selectable* endAfter = (horizontal ? p.DefaultRightNavigation : p.DefaultDownNavigation).Get();
            UI::Selectable* before = i == 0 ? (first ? endBefore : nullptr) : selectable(i - 1);
            // The next row without a selectable: the default, and the walk ends here.
            UI::Selectable* after = gap ? endAfter : i + 1 == n ? (end ? endAfter : nullptr) : selectable(i + 1);
            UI::Navigation nav = s->GetNavigation();
            nav.mode = UI::Navigation::Mode::Explicit;
            if (horizontal) {
                nav.selectOnLeft = before;
                nav.selectOnRight = after;
                nav.selectOnDown = p.DefaultDownNavigation;
                nav.selectOnUp = p.DefaultUpNavigation;
            } else if (p.Layout == KorvelBaseParams::LayoutType::Vertical) {
                nav.selectOnUp = before;
                nav.selectOnDown = after;
                nav.selectOnLeft = p.DefaultLeftNavigation;
                nav.selectOnRight = p.DefaultRightNavigation;
            }
            s->SetNavigation(nav);
            if (gap) return;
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
    void SetButtonEventTriggers(TViewsHolder*, std::function<void(TViewsHolder*)>, std::function<void(TViewsHolder*)>,
                                GameObject*) {}
    void OnItemSelected(UI::BaseEventData&, TViewsHolder* holder, const std::function<void(TViewsHolder*)>& action) {
        if (action) action(holder);
    }
    void OnItemDeselected(UI::BaseEventData&, TViewsHolder* holder, const std::function<void(TViewsHolder*)>& action) {
        if (action) action(holder);
    }

protected:
    WebApiConnection* mWebConnection = nullptr;

    void LateUpdate() override {
        Base::LateUpdate();
        if (this->Parameters.ExplicitNavigation) FollowFocus();
    }

    // Rows were recycled: the links follow, and a focus left on a row that now shows another item (or
    // none) goes back to the item it was on, or to the nearest row in view when that one scrolled out.
    void OnVisibleItemsChanged() override {
        if (!this->Parameters.ExplicitNavigation) return;
        SetNavigations();
        UI::EventSystem* events = UI::EventSystem::Current();
        GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        if (mFocusItem < 0 || !selected || selected != mFocusObject.Get()) return;
        TViewsHolder* now = HolderOf(selected);
        if (now && now->ItemIndex == mFocusItem) return;
        TViewsHolder* target = this->GetItemViewsHolderIfVisible(mFocusItem);
        for (TViewsHolder* h : this->VisibleItems())
            if (!target || std::abs(h->ItemIndex - mFocusItem) < std::abs(target->ItemIndex - mFocusItem)) target = h;
        UI::Selectable* row = target ? target->NavigatableSelection.Get() : nullptr;
        if (!row) {
            mFocusItem = -1;
            return;
        }
        mFocusItem = target->ItemIndex;
        mFocusObject = Ref<GameObject>(row->GetGameObject());
        events->SetSelectedGameObject(row->GetGameObject());
    }

    // A row that takes the focus is scrolled into view with its neighbours, so the next arrow press
    // finds a row to go to while the list has more.
    void FollowFocus() {
        const UI::EventSystem* events = UI::EventSystem::Current();
        GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
        TViewsHolder* h = HolderOf(selected);
        if (!h) {
            mFocusItem = -1;
            mFocusObject = Ref<GameObject>();
            return;
        }
        if (h->ItemIndex == mFocusItem && selected == mFocusObject.Get()) return;
        mFocusItem = h->ItemIndex;
        mFocusObject = Ref<GameObject>(selected);
        KeepInView(mFocusItem);
    }

    void KeepInView(int itemIndex) {
        const int count = this->GetItemsCount();
        const float view = this->ViewportSize();
        const int a = std::max(itemIndex - 1, 0), b = std::min(itemIndex + 1, count - 1);
        float lo = this->ItemStart(a), hi = this->ItemStart(b) + this->ItemSize(b);
        if (hi - lo > view) {
            lo = this->ItemStart(itemIndex);
            hi = lo + this->ItemSize(itemIndex);
        }
        const float offset = this->ScrollOffset();
        float target = offset;
        if (lo < offset) target = lo;
        else if (hi > offset + view) target = hi - view;
        target = std::clamp(target, 0.0f, this->MaxScrollOffset());
        if (std::fabs(target - offset) < 0.5f) return;
        if (UI::ScrollRect* scroll = this->Parameters.scrollRect.Get()) scroll->StopMovement();
        this->SetScrollOffset(target);
        this->UpdateVisible();
    }

private:
    TViewsHolder* HolderOf(const GameObject* selected) const {
        if (!selected) return nullptr;
        for (TViewsHolder* h : this->VisibleItems())
            if (const UI::Selectable* s = h->NavigatableSelection.Get(); s && s->GetGameObject() == selected) return h;
        return nullptr;
    }

    int mFocusItem = -1;
    Ref<GameObject> mFocusObject;

    std::vector<const UI::AbstractViewsHolder*> Visible() const {
        return {this->VisibleItems().begin(), this->VisibleItems().end()};
    }
};

} // namespace Quendra
