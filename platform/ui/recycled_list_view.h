#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/mathf.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/coroutine.h"
#include "platform/engine/debug.h"
#include "platform/engine/routine.h"
#include "platform/engine/time.h"
#include "platform/engine/wait.h"
#include "platform/ui/abstract_views_holder.h"
#include "platform/ui/list_view_params.h"
#include "platform/ui/recycled_list_layout.h"

namespace Quendra::UI {

// A scrolling list that makes row objects only for the items in view and reuses them as the list
// scrolls. Derive, create a row in CreateViewsHolder, fill it in UpdateViewsHolder, give sizes in
// GetItemSize, then Init and ChangeItemCountTo. Rows are laid out from the content's start
// (top or left); holders are kept in item order. Main thread only.
template <class TParams, class TViewsHolder>
class RecycledListView : public Behaviour {
    static_assert(std::is_base_of_v<ListViewParams, TParams>, "parameters derive from ListViewParams");
    static_assert(std::is_base_of_v<AbstractViewsHolder, TViewsHolder>, "holders derive from AbstractViewsHolder");

public:
    RecycledListView() = default;
    // A copy has the parameters and no rows; it is initialised on its own.
    RecycledListView(const RecycledListView& other) : Behaviour(other), Parameters(other.Parameters) {}

    TParams Parameters;

    // Takes the parameters and becomes ready; the list is empty until ChangeItemCountTo.
    virtual void Init(const TParams& parameters) {
        Parameters = parameters;
        if (!Parameters.viewport && Parameters.scrollRect) Parameters.viewport = Parameters.scrollRect->Viewport();
        if (!Parameters.content && Parameters.scrollRect) Parameters.content = Parameters.scrollRect->Content();
        if (!Parameters.content || !Parameters.viewport) {
            Debug::LogError("Recycled list '" + Name() + "': no content or viewport; not initialised");
            return;
        }
        RectTransform* content = Parameters.content.Get();
        if (IsVertical()) {
            content->SetAnchors({0, 1}, {1, 1});
            content->SetPivot({0.5f, 1});
        } else {
            content->SetAnchors({0, 0}, {0, 1});
            content->SetPivot({0, 0.5f});
        }
        if (ScrollRect* s = Parameters.scrollRect.Get()) {
            s->SetHorizontal(!IsVertical());
            s->SetVertical(IsVertical());
            mScrollListener = s->OnValueChanged.Add(this, [this](Vector2) { UpdateVisible(); });
        }
        mInitialized = true;
    }
    bool IsInitialized() const { return mInitialized; }

    // Sets the number of items: sizes are read again and every visible row is refilled.
    virtual void ChangeItemCountTo(int count) {
        if (!mInitialized) return;
        mCount = std::max(0, count);
        RebuildLayout();
        RecycleAll();
        SetScrollOffset(std::min(ScrollOffset(), mLayout.MaxOffset(ViewportSize())));
        UpdateVisible();
        OnVisibleItemsChanged();
    }
    int GetItemsCount() const { return mCount; }

    const std::vector<TViewsHolder*>& VisibleItems() const { return mVisible; }
    int VisibleItemsCount() const { return static_cast<int>(mVisible.size()); }
    // The visible holder at a position of VisibleItems, or nullptr.
    TViewsHolder* GetItemViewsHolder(int visibleIndex) const {
        return visibleIndex >= 0 && visibleIndex < VisibleItemsCount() ? mVisible[static_cast<size_t>(visibleIndex)]
                                                                       : nullptr;
    }
    // The visible holder showing an item, or nullptr.
    TViewsHolder* GetItemViewsHolderIfVisible(int itemIndex) const {
        for (TViewsHolder* h : mVisible)
            if (h->ItemIndex == itemIndex) return h;
        return nullptr;
    }
    // Where an item starts along the axis, and its extent (0 for an index out of range).
    float ItemStart(int itemIndex) const { return InRange(itemIndex) ? mLayout.ItemStart(itemIndex) : 0.0f; }
    float ItemSize(int itemIndex) const { return InRange(itemIndex) ? mLayout.ItemSize(itemIndex) : 0.0f; }
    float MaxScrollOffset() const { return mInitialized ? mLayout.MaxOffset(ViewportSize()) : 0.0f; }
    // How many row objects exist (visible and pooled).
    int CreatedViewsHolderCount() const { return static_cast<int>(mHolders.size()); }

    // Refills every visible row in place.
    virtual void Refresh() {
        for (TViewsHolder* h : std::vector<TViewsHolder*>(mVisible)) UpdateViewsHolder(h);
    }

    // Jumps so that the item's point at `itemPivot` (0 start .. 1 end) sits at `viewportOffset`
    // (0 start .. 1 end of the viewport). Out-of-range indexes are clamped.
    void ScrollTo(int itemIndex, float viewportOffset = 0.0f, float itemPivot = 0.0f) {
        if (!mInitialized || mCount == 0) return;
        if (ScrollRect* s = Parameters.scrollRect.Get()) s->StopMovement();
        SetScrollOffset(mLayout.OffsetToShow(itemIndex, ViewportSize(), viewportOffset, itemPivot));
        UpdateVisible();
    }

    // The smooth-scroll routine: eases to ScrollTo's target over `duration` seconds of real time,
    // reporting progress 0..1, then calls onDone. Run it with StartCoroutine on RoutineHost().
    Routine SmoothScrollRoutine(int itemIndex, float duration, float viewportOffset, float itemPivot,
                                std::function<void()> onDone, std::function<void(float)> onProgress) {
        if (!mInitialized || mCount == 0) co_return;
        if (ScrollRect* s = Parameters.scrollRect.Get()) s->StopMovement();
        const float start = ScrollOffset();
        const float target = mLayout.OffsetToShow(itemIndex, ViewportSize(), viewportOffset, itemPivot);
        float elapsed = 0.0f;
        while (elapsed < duration) {
            const float k = Mathf::Clamp01(elapsed / duration);
            const float eased = k * k * (3.0f - 2.0f * k);
            SetScrollOffset(start + (target - start) * eased);
            UpdateVisible();
            if (onProgress) onProgress(k);
            co_await Wait::NextFrame();
            elapsed += Time::UnscaledDeltaTime();
        }
        SetScrollOffset(target);
        UpdateVisible();
        if (onProgress) onProgress(1.0f);
        if (onDone) onDone();
    }
    // Starts a smooth scroll, stopping the one this list started before.
    Coroutine SmoothScrollTo(int itemIndex, float duration, float viewportOffset = 0.0f, float itemPivot = 0.0f,
                             std::function<void()> onDone = nullptr, std::function<void(float)> onProgress = nullptr) {
        StopSmoothScroll();
        mSmoothScroll = RoutineHost()->StartCoroutine(SmoothScrollRoutine(
            itemIndex, duration, viewportOffset, itemPivot, std::move(onDone), std::move(onProgress)));
        return mSmoothScroll;
    }
    void StopSmoothScroll() {
        if (mSmoothScroll.IsRunning()) RoutineHost()->StopCoroutine(mSmoothScroll);
        mSmoothScroll = Coroutine();
    }
    // The behaviour that runs the list's routines.
    virtual Behaviour* RoutineHost() { return this; }

    // Destroys every row object and forgets the items.
    virtual void Dispose() {
        StopSmoothScroll();
        for (auto& h : mHolders)
            if (RectTransform* r = h->GetRoot()) Object::Destroy(r->GetGameObject());
        mHolders.clear();
        mVisible.clear();
        mCount = 0;
        if (ScrollRect* s = Parameters.scrollRect.Get(); s && mScrollListener)
            s->OnValueChanged.Remove(mScrollListener);
        mScrollListener = 0;
        mInitialized = false;
    }

    // Scroll position along the axis: 0 at the start, growing as later items come into view.
    float ScrollOffset() const {
        const RectTransform* c = Parameters.content.Get();
        if (!c) return 0.0f;
        return IsVertical() ? c->AnchoredPosition().y : -c->AnchoredPosition().x;
    }
    void SetScrollOffset(float offset) {
        RectTransform* c = Parameters.content.Get();
        if (!c || !std::isfinite(offset)) return;
        Vector2 p = c->AnchoredPosition();
        if (IsVertical()) p.y = offset;
        else p.x = -offset;
        c->SetAnchoredPosition(p);
    }
    bool IsVertical() const { return Parameters.orientation == ListViewParams::Orientation::Vertical; }

protected:
    // Makes a row object for the item (parent it to Parameters.content); the list owns the holder.
    virtual std::unique_ptr<TViewsHolder> CreateViewsHolder(int itemIndex) = 0;
    // Fills a new or reused row for its ItemIndex (derived lists fill their rows here).
    virtual void UpdateViewsHolder(TViewsHolder* newOrRecycled) {}
    // The item's extent along the scrolling axis.
    virtual float GetItemSize(int itemIndex) { return Parameters.defaultItemSize; }
    // Told once, when the first row object has been made.
    virtual void OnFirstViewsHolderCreated() {}
    // Told when a row leaves the view and goes back to the pool.
    virtual void OnBeforeRecycleOrDisableViewsHolder(TViewsHolder* holder) {}
    // Told after the rows in view changed (some recycled or newly filled).
    virtual void OnVisibleItemsChanged() {}

    void LateUpdate() override {
        if (mInitialized) UpdateVisible();
    }
    void OnDestroy() override {
        if (ScrollRect* s = Parameters.scrollRect.Get(); s && mScrollListener)
            s->OnValueChanged.Remove(mScrollListener);
    }

    void RebuildLayout() {
        const RectOffset& pad = Parameters.contentPadding;
        mLayout.Rebuild(
            mCount, [this](int i) { return GetItemSize(i); }, Parameters.contentSpacing,
            IsVertical() ? pad.top : pad.left, IsVertical() ? pad.bottom : pad.right);
        RectTransform* c = Parameters.content.Get();
        Vector2 sd = c->SizeDelta();
        (IsVertical() ? sd.y : sd.x) = mLayout.ContentSize();
        c->SetSizeDelta(sd);
    }

    bool InRange(int itemIndex) const { return itemIndex >= 0 && itemIndex < mLayout.Count(); }
    float ViewportSize() const {
        const Rect r = Parameters.viewport->GetRect();
        return IsVertical() ? r.height : r.width;
    }

    // Brings the rows in line with the scroll position: recycles those out of view, fills the new.
    void UpdateVisible() {
        if (!mInitialized || mUpdating) return;
        mUpdating = true;
        const auto range = mLayout.VisibleRange(ScrollOffset(), ViewportSize());
        std::vector<TViewsHolder*> keep;
        for (TViewsHolder* h : mVisible) {
            if (h->ItemIndex >= range.first && h->ItemIndex < range.last) keep.push_back(h);
            else Recycle(h);
        }
        std::vector<TViewsHolder*> next, fresh;
        size_t k = 0;
        for (int i = range.first; i < range.last; ++i) {
            if (k < keep.size() && keep[k]->ItemIndex == i) {
                next.push_back(keep[k++]);
                continue;
            }
            TViewsHolder* h = Acquire(i);
            if (!h) break;
            h->ItemIndex = i;
            Place(h);
            next.push_back(h);
            fresh.push_back(h);
        }
        // The visible list is complete before rows are filled, so a fill can look at its neighbours.
        const bool changed = !fresh.empty() || keep.size() != mVisible.size();
        mVisible = std::move(next);
        for (TViewsHolder* h : fresh) UpdateViewsHolder(h);
        mUpdating = false;
        if (changed) OnVisibleItemsChanged();
    }

private:
    void Place(TViewsHolder* h) {
        RectTransform* r = h->GetRoot();
        if (!r) return;
        const float start = mLayout.ItemStart(h->ItemIndex), size = mLayout.ItemSize(h->ItemIndex);
        const RectOffset& pad = Parameters.contentPadding;
        if (IsVertical()) {
            r->SetAnchors({0, 1}, {1, 1});
            r->SetPivot({0.5f, 1});
            r->SetSizeDelta({-(pad.left + pad.right), size});
            r->SetAnchoredPosition({(pad.left - pad.right) * 0.5f, -start});
        } else {
            r->SetAnchors({0, 0}, {0, 1});
            r->SetPivot({0, 0.5f});
            r->SetSizeDelta({size, -(pad.top + pad.bottom)});
            r->SetAnchoredPosition({start, (pad.bottom - pad.top) * 0.5f});
        }
        r->GetGameObject()->SetActive(true);
    }

    TViewsHolder* Acquire(int itemIndex) {
        for (auto& h : mHolders) {
            RectTransform* r = h->GetRoot();
            if (r && !r->GetGameObject()->ActiveSelf()) return h.get();
        }
        std::unique_ptr<TViewsHolder> made = CreateViewsHolder(itemIndex);
        if (!made || !made->GetRoot()) {
            Debug::LogError("Recycled list '" + Name() + "': CreateViewsHolder gave no row");
            return nullptr;
        }
        made->CollectViews();
        mHolders.push_back(std::move(made));
        if (mHolders.size() == 1) OnFirstViewsHolderCreated();
        return mHolders.back().get();
    }

    void Recycle(TViewsHolder* h) {
        OnBeforeRecycleOrDisableViewsHolder(h);
        if (RectTransform* r = h->GetRoot()) r->GetGameObject()->SetActive(false);
        h->ItemIndex = -1;
    }

    void RecycleAll() {
        for (TViewsHolder* h : mVisible) Recycle(h);
        mVisible.clear();
    }

    RecycledListLayout mLayout;
    std::vector<std::unique_ptr<TViewsHolder>> mHolders;
    std::vector<TViewsHolder*> mVisible;
    Coroutine mSmoothScroll;
    EventToken mScrollListener = 0;
    int mCount = 0;
    bool mInitialized = false;
    bool mUpdating = false;
};

} // namespace Quendra::UI
