#pragma once
#include <string>
#include <vector>

#include "platform/core/event.h"
#include "platform/engine/ref.h"
#include "platform/render/sprite.h"
#include "platform/ui/i_pointer_click_handler.h"
#include "platform/ui/i_submit_handler.h"
#include "platform/ui/i_cancel_handler.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace Quendra::UI {

class RectTransform;

// A button that shows the chosen option and, when pressed, a list of the options over everything
// (a screen-wide blocker closes it). Choosing an option sets `Value` and raises OnValueChanged.
class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
public:
    // One entry of the list.
    struct OptionData {
        std::string text;
        SpritePtr image;
    };

    Dropdown() = default;
    Dropdown(const Dropdown& other);

    Event<int> OnValueChanged;

    const std::vector<OptionData>& Options() const { return mOptions; }
    void ClearOptions();
    void AddOptions(const std::vector<std::string>& texts);
    void AddOptions(const std::vector<OptionData>& options);
    int Value() const { return mValue; }
    // Chooses an option (clamped to the list) and raises OnValueChanged when it changed.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Text* CaptionText() const { return mCaption.Get(); }
    void SetCaptionText(Text* t) {
        mCaption = t;
        RefreshShownValue();
    }
    // Height of one row of the open list, canvas units.
    float ItemHeight() const { return mItemHeight; }
    void SetItemHeight(float h) { mItemHeight = h > 1.0f ? h : 1.0f; }
    void RefreshShownValue();
    bool IsExpanded() const { return static_cast<bool>(mList); }
    void Show();
    void Hide();
    // The open list's option buttons, top first (empty when closed).
    std::vector<class Button*> ItemButtons() const;

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
    void OnCancel(BaseEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Set(int index, bool notify);

    std::vector<OptionData> mOptions;
    int mValue = 0;
    float mItemHeight = 30.0f;
    Ref<Text> mCaption;
    Ref<GameObject> mList;
    Ref<GameObject> mBlocker;
};

} // namespace Quendra::UI
