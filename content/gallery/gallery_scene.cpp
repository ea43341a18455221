/*
 * Builds one screen of interface widgets and runs it in its own window and frame loop. RunGallery
 * opens the window, registers GalleryScene::Build as the scene's builder and runs frames until a
 * quit request or the frame count is reached. Handlers on the controls report through one shared
 * status text. The message box works through a static host, whose box and blocker must be set
 * before Wire connects the animation events that finish opening and closing it.
 */
#include "gallery_scene.h"

#include "content/visuals/ui_layout.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

#include "frame/input/korvel_button.h"
#include "frame/panels/i_lobby_panel_host.h"
#include "frame/panels/message_box_panel.h"
#include "frame/panels/panel_animation_manager.h"
#include "frame/panels/panel_animator_controller.h"
#include "frame/widgets/ui_animation.h"
#include "platform/core/console.h"
#include "platform/engine/application.h"
#include "platform/engine/engine.h"
#include "platform/engine/engine_scope.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene_manager.h"
#include "platform/render/render_system.h"
#include "platform/render/window.h"
#include "platform/ui/animation_clip.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/default_controls.h"
#include "platform/ui/dropdown.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/horizontal_layout_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_element.h"
#include "frame/widgets/gui_collider.h"
#include "platform/ui/outline.h"
#include "platform/ui/raw_image.h"
#include "platform/ui/recycled_list_view.h"
#include "platform/ui/scroll_rect.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "platform/ui/toggle_group.h"
#include "platform/ui/ui_render_pass.h"
#include "platform/ui/vertical_layout_group.h"

namespace Quendra {
namespace {

using namespace UI;

const Color kBackground{0.07f, 0.09f, 0.12f, 1};
const Color kPanel{0.13f, 0.16f, 0.21f, 1};
const Color kGold{0.98f, 0.78f, 0.25f, 1};

// A small lobby for the gallery's one message box: opens and closes it as the lobby controller
// would, with the blocker over the screen while it animates.
class GalleryHost : public ILobbyPanelHost {
public:
    // Build sets both pointers and the host never deletes them. GoToPanel and Back accept a
    // missing box, but Wire uses the box and the blocker untested.
    MessageBoxPanel* box = nullptr;
    GameObject* blocker = nullptr;
    // Ties Wire's four handlers to the host, which they capture through this.
    EventScope boxEvents;

    WebApiConnection* GetWebConnection() override { return nullptr; }
    void PlaySound(SoundType, bool) override {}
    void SendAnalyticsEvent(const std::string& c, const std::string& a, const std::string&, int64_t) override {
        Console::Info("analytics " + c + " " + a);
    }
    // No language table is consulted: a key comes back as its own text, so "EXIT" gives "EXIT".
    std::string Localize(const std::string& key) override { return key; }
    void GoToPanel(PanelType type) override {
        // A request for another panel type, or for a box that is already active, does nothing, so
        // ShowPanel is not called twice for one opening.
        if (type != PanelType::MessageBox || !box || box->IsActive) return;
        box->ShowPanel();
    }
    void Back() override {
        // The box's object is not switched off here. That waits for the hide-completed handler in
        // Wire, so the closing animation can still be seen.
        if (box && box->IsActive) box->HidePanel();
    }
    void HandleObjectiveProgress(ObjectiveType) override {}
    GameObject* GetBlocker() override { return blocker; }

    // Turns the blocker on at the start of each animation and off at its end. AnimationManager
    // must already resolve, since its pointer is used without a test. A second call would connect
    // the handlers again, so Build calls this once per box.
    void Wire() {
        PanelAnimationManager* a = box->AnimationManager.Get();
        a->ShowAnimationStarted.Add(boxEvents, [this] { blocker->SetActive(true); });
        a->ShowAnimationCompleted.Add(boxEvents, [this] {
            blocker->SetActive(false);
            box->OnShown(false);
        });
        a->HideAnimationStarted.Add(boxEvents, [this] { blocker->SetActive(true); });
        // OnHide runs while the box's object is still active. The closed flag is set last, so code
        // that sees it true finds the object and the blocker already off.
        a->HideAnimationCompleted.Add(boxEvents, [this] {
            box->OnHide();
            box->GetGameObject()->SetActive(false);
            blocker->SetActive(false);
            box->IsMessageBoxClosed = true;
        });
    }
};

// Starts what must wait for the scene to be live (routines need active objects).
class GalleryStarter : public Behaviour {
public:
    // Set by Build as soon as the component is added, and read later in Start. If the animation is
    // gone by then, Get gives null and nothing starts.
    Ref<UIAnimation> spin;

protected:
    void Start() override {
        if (UIAnimation* s = spin.Get()) s->StartRotateAnimation();
    }
};

// Made on the first call and kept until the program ends, so it outlives the scene. The message
// box's button callbacks can reach it without capturing anything, and Build overwrites its
// pointers each time it runs.
GalleryHost& Host() {
    static GalleryHost host;
    return host;
}

SpritePtr ButtonSprite(Color top, Color bottom) { return UiLayout::ButtonSprite(top, bottom); }

// Draws squares of 8 by 8 pixels. The two integer divisions give the square's column and row, and
// an odd sum is light: pixel (8, 0) gives 1 and is light, while (8, 8) gives 2 and is green. Apply
// follows the last SetPixel so that it covers the whole picture.
TexturePtr Checker() {
    TexturePtr t = Texture::Create(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            t->SetPixel(x, y, ((x / 8 + y / 8) % 2) ? Color32{240, 240, 245, 255} : Color32{60, 140, 90, 255});
    t->Apply();
    return t;
}

RectTransform* Place(RectTransform* rt, Vector2 anchor, Vector2 position) {
    return UiLayout::Place(rt, anchor, position);
}
RectTransform* RectOf(Component* c) { return UiLayout::RectOf(c); }

Text* Heading(RectTransform* parent, const std::string& text) {
    Text* t = DefaultControls::CreateText("Heading", parent, text, {400, 36});
    t->SetFontSize(26);
    t->SetColor(Color::White());
    return t;
}

// The recycled list demo: 1,000 rows, only those in view exist.
struct RowHolder : AbstractViewsHolder {
    Text* label = nullptr;
    Image* swatch = nullptr;
    // Finds the views again from the row's root. The name "Swatch" must match the one given in
    // CreateViewsHolder, and the search by type relies on the row having a single Text.
    void CollectViews() override {
        label = GetRoot()->GetGameObject()->GetComponentInChildren<Text>();
        swatch = GetRoot()->Find("Swatch")->GetGameObject()->GetComponent<Image>();
    }
};

class GalleryList : public RecycledListView<ListViewParams, RowHolder> {
protected:
    // Builds an empty row and sets only the holder's Root. The label and swatch pointers stay null
    // until CollectViews runs, and UpdateViewsHolder needs them both.
    std::unique_ptr<RowHolder> CreateViewsHolder(int) override {
        Image* row = DefaultControls::CreateImage("Row", Parameters.content.Get(), {100, 40});
        row->SetColor(kPanel);
        Image* swatch = DefaultControls::CreateImage("Swatch", RectOf(row), {24, 24});
        Quendra::Place(swatch->GetRectTransform(), {0, 0.5f}, {10, 0});
        Text* label = DefaultControls::CreateText("Label", RectOf(row), "", {300, 30});
        Quendra::Place(label->GetRectTransform(), {0, 0.5f}, {44, 0});
        label->SetAlignment(TextAnchor::MiddleLeft);
        label->SetColor(Color::White());
        auto h = std::make_unique<RowHolder>();
        h->Root = RectOf(row);
        return h;
    }
    // A holder may have shown another row before, so everything that depends on the index is
    // written again, including the empty ending that removes an old "gold". ItemIndex counts from
    // 0: index 10 shows "Row 11" with the gold mark. The swatch colour repeats after 12 rows;
    // index 6 gives k = 0.5 and the colour (0.65, 0.5, 0.65).
    void UpdateViewsHolder(RowHolder* h) override {
        h->label->SetText("Row " + std::to_string(h->ItemIndex + 1) +
                          (h->ItemIndex % 10 == 0 ? "  <color=#F5C542>gold</color>" : ""));
        const float k = static_cast<float>(h->ItemIndex % 12) / 12.0f;
        h->swatch->SetColor(Color(0.3f + 0.7f * k, 0.5f, 1.0f - 0.7f * k));
    }
    // Rows 0, 5, 10 and so on are taller, so five rows in a run take 56 + 4 * 40 = 216 units
    // before spacing. A row's position therefore can't be found by multiplying its index by one
    // height.
    float GetItemSize(int index) override { return index % 5 == 0 ? 56.0f : 40.0f; }
};

// Fills the column from top to bottom: the parent has a vertical layout, so the order of creation
// is the order on screen. The handlers are connected with the status text as their owner, because
// that is the object they write to.
void BuildControls(RectTransform* column, Text* status) {
    // Holds the status pointer by value and is itself copied into the handlers, so they don't
    // depend on this function's locals after it returns.
    auto setStatus = [status](const std::string& s) { status->SetText(s); };

    Text* title = Heading(column, "<color=#F5C542>Quendra</color> interface gallery");
    title->GetGameObject()->AddComponent<Outline>()->SetEffectColor(Color(0, 0, 0, 0.8f));
    title->GetGameObject()->AddComponent<Shadow>();

    Button* tint = DefaultControls::CreateButton("Tinted Button", column, "Colour-tint button", {360, 56});
    tint->OnClick.Add(status, [setStatus] { setStatus("Clicked the colour-tint button"); });

    Button* swap = DefaultControls::CreateButton("Sprite Button", column, "Sprite-swap button", {360, 56});
    swap->SetTransition(Selectable::Transition::SpriteSwap);
    swap->GetImage()->SetSprite(ButtonSprite(Color(0.45f, 0.7f, 1), Color(0.2f, 0.45f, 0.9f)));
    swap->GetImage()->SetType(Image::Type::Sliced);
    // In this mode the look comes from the sprites, so the image itself is set to plain white.
    swap->GetImage()->SetColor(Color::White());
    SpriteState states;
    states.highlightedSprite = ButtonSprite(Color(0.6f, 0.82f, 1), Color(0.3f, 0.55f, 0.95f));
    states.pressedSprite = ButtonSprite(Color(0.15f, 0.35f, 0.75f), Color(0.1f, 0.25f, 0.6f));
    states.disabledSprite = ButtonSprite(Color(0.5f, 0.5f, 0.5f), Color(0.35f, 0.35f, 0.35f));
    swap->SetSpriteState(states);
    swap->OnClick.Add(status, [setStatus] { setStatus("Clicked the sprite-swap button"); });

    Button* disabled = DefaultControls::CreateButton("Disabled Button", column, "Disabled button", {360, 56});
    disabled->SetInteractable(false);

    RectTransform* toggles = DefaultControls::CreateElement("Toggles", column, {360, 100});
    auto* group = toggles->GetGameObject()->AddComponent<ToggleGroup>();
    auto* toggleLayout = toggles->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    toggleLayout->SetSpacing(6);
    for (const char* name : {"Eight-ball", "Nine-ball", "Snooker"}) {
        // The group exists before the toggles so that each can join it as it is made. The handler
        // may keep name as a bare pointer because it points at a string literal, which lives as
        // long as the program.
        Toggle* t = DefaultControls::CreateToggle(name, toggles, name, {360, 28});
        t->SetGroup(group);
        t->OnValueChanged.Add(status, [setStatus, name](bool on) {
            // Moving the choice changes two toggles, the one going off and the one coming on. Only
            // the one coming on writes, so the status names the new choice whichever is reported
            // first.
            if (on) setStatus(std::string("Game type: ") + name);
        });
    }
    group->ActiveToggles();

    Slider* slider = DefaultControls::CreateSlider("Slider", column, {360, 28});
    Image* radial = DefaultControls::CreateImage("Power", column, {80, 80});
    radial->SetType(Image::Type::Filled);
    radial->SetFillMethod(Image::FillMethod::Radial360);
    radial->SetColor(kGold);
    // One value drives both the dial and the text. It is rounded rather than cut off: 0.456 shows
    // "Power 46%", where a plain cast would show 45.
    slider->OnValueChanged.Add(status, [radial, setStatus](float v) {
        radial->SetFillAmount(v);
        setStatus("Power " + std::to_string(static_cast<int>(std::lround(v * 100))) + "%");
    });
    // Set after the handler is connected, so a change reported here also fills the dial. In the
    // other order the dial would miss the starting value.
    slider->SetValue(0.6f);

    Scrollbar* bar = DefaultControls::CreateScrollbar("Scrollbar", column, false, {360, 24});
    bar->SetSize(0.25f);
    // std::to_string writes six decimals, and the first four characters keep two of them: 0.333333
    // becomes "0.33".
    bar->OnValueChanged.Add(status,
                            [setStatus](float v) { setStatus("Scroll bar " + std::to_string(v).substr(0, 4)); });

    InputField* field = DefaultControls::CreateInputField("Name Field", column, {360, 44});
    field->SetCharacterLimit(16);
    field->OnEndEdit.Add(status, [setStatus](const std::string& t) { setStatus("Hello, " + t); });

    Dropdown* dropdown = DefaultControls::CreateDropdown("Table", column, {360, 44});
    dropdown->AddOptions(std::vector<std::string>{"Mansion", "Sky lounge", "Pub"});
    // The value is an index into the options, so 1 gives "Sky lounge". The text is read back from
    // the dropdown, and the option list can change without touching this handler.
    dropdown->OnValueChanged.Add(status, [setStatus, dropdown](int v) {
        setStatus("Room: " + dropdown->Options()[static_cast<size_t>(v)].text);
    });

    RawImage* picture =
        DefaultControls::CreateElement("Picture", column, {120, 60})->GetGameObject()->AddComponent<RawImage>();
    picture->SetTexture(Checker());
    // Two texture widths across and one down match the 120 by 60 element, so each repeat covers 60
    // by 60 and the squares stay square.
    picture->SetUvRect({0, 0, 2, 1});
}

} // namespace

// The returned pointer is a component of an object in the scene, so the caller must not delete it.
// RunGallery's scene builder ignores it.
MessageBoxPanel* GalleryScene::Build() {
    Canvas* canvas = DefaultControls::CreateCanvas("Gallery_Canvas");
    DefaultControls::CreateEventSystem();
    RectTransform* root = RectOf(canvas);
    Image* background = DefaultControls::CreateImage("Background", root);
    background->GetRectTransform()->Stretch();
    background->SetColor(kBackground);
    // The background covers the whole canvas and is there only to be seen, so it takes no pointer
    // hits.
    background->SetRaycastTarget(false);

    Text* status = DefaultControls::CreateText("Status", root, "Try the widgets", {900, 40});
    Place(status->GetRectTransform(), {0.5f, 0}, {0, 20});
    status->SetAlignment(TextAnchor::MiddleCenter);
    status->SetColor(kGold);
    status->SetFontSize(24);

    RectTransform* column = Place(DefaultControls::CreateElement("Controls", root, {400, 980}), {0, 1}, {60, -40});
    auto* layout = column->GetGameObject()->AddComponent<VerticalLayoutGroup>();
    layout->SetSpacing(14);
    // With these three settings off, the column only positions its children. Their own sizes stay,
    // such as 360 by 56 for a button and 80 by 80 for the dial.
    layout->SetChildForceExpandHeight(false);
    layout->SetChildControlWidth(false);
    layout->SetChildControlHeight(false);
    BuildControls(column, status);

    // A recycled list of 1,000 rows in a scroll view.
    Heading(Place(DefaultControls::CreateElement("ListTitle", root, {10, 10}), {0.5f, 1}, {-60, -40}),
            "Recycled list (1,000 rows)");
    ScrollRect* scroll = DefaultControls::CreateScrollView("List", root, {520, 600});
    Place(RectOf(scroll), {0.5f, 1}, {-100, -100});
    auto* list = scroll->GetGameObject()->AddComponent<GalleryList>();
    ListViewParams params;
    params.scrollRect = scroll;
    params.contentSpacing = 4;
    params.contentPadding = {6, 6, 6, 6};
    // Init comes before the item count because CreateViewsHolder puts its rows under
    // Parameters.content, which has to be ready when the first row is made.
    list->Init(params);
    list->ChangeItemCountTo(1000);
    Button* jump = DefaultControls::CreateButton("Jump", root, "Smooth scroll to row 500", {520, 50});
    Place(RectOf(jump), {0.5f, 1}, {-100, -720});
    // Row indexes count from 0, so 499 is the row labelled "Row 500".
    jump->OnClick.Add(list, [list] { list->SmoothScrollTo(499, 0.6f, 0.5f, 0.5f); });

    // A grid of swatches and a spinning glow.
    RectTransform* grid = Place(DefaultControls::CreateElement("Grid", root, {420, 200}), {1, 1}, {-60, -100});
    auto* g = grid->GetGameObject()->AddComponent<GridLayoutGroup>();
    g->SetCellSize({60, 60});
    g->SetSpacing({12, 12});
    g->SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount);
    // Six cells of 60 with five gaps of 12 make 420, exactly the element's width. The twelve
    // swatches fill two rows, 132 of its 200 units of height. A change to the cell size or spacing
    // needs a matching width.
    g->SetConstraintCount(6);
    for (int i = 0; i < 12; ++i)
        DefaultControls::CreateImage("Cell", grid)->SetColor(Color(0.2f + 0.06f * i, 0.35f, 0.9f - 0.05f * i));
    Image* glow = DefaultControls::CreateImage("Glow", root, {90, 90});
    Place(glow->GetRectTransform(), {1, 1}, {-200, -360});
    glow->SetSprite(ButtonSprite(kGold, Color(0.9f, 0.5f, 0.1f)));
    glow->SetType(Image::Type::Sliced);
    auto* spin = glow->GetGameObject()->AddComponent<UIAnimation>();
    spin->AnimatedObject = glow->GetTransform();
    spin->Speed = 1.5f;
    canvas->GetGameObject()->AddComponent<GalleryStarter>()->spin = spin;

    // The message box, as the lobby shows it.
    GalleryHost& host = Host();
    // The blocker is an element without an image. It starts switched off and Wire's handlers turn
    // it on while the box is moving.
    host.blocker = DefaultControls::CreateElement("Blocker", root)->GetGameObject();
    host.blocker->GetComponent<RectTransform>()->Stretch();
    host.blocker->AddComponent<GuiCollider>();
    host.blocker->SetActive(false);

    Image* boxImage = DefaultControls::CreateImage("MessageBox", root, {760, 420});
    boxImage->SetColor(kPanel);
    GameObject* boxObject = boxImage->GetGameObject();
    // The group, animator and animation manager go on before the box, so they are already there
    // when the panel is added and initialized.
    boxObject->AddComponent<CanvasGroup>();
    boxObject->AddComponent<Animator>()->SetController(PanelAnimatorController::Build(0.25f, true));
    boxObject->AddComponent<PanelAnimationManager>();
    auto* box = boxObject->AddComponent<MessageBoxPanel>();
    box->Title = Heading(Place(DefaultControls::CreateElement("T", RectOf(box), {10, 10}), {0.5f, 1}, {-200, -60}), "");
    box->Description = DefaultControls::CreateText("Description", RectOf(box), "", {660, 120});
    box->Description->SetColor(Color::White());
    box->Description->SetAlignment(TextAnchor::MiddleCenter);
    RectTransform* row = Place(DefaultControls::CreateElement("Buttons", RectOf(box), {640, 60}), {0.5f, 0}, {0, 40});
    auto* rowLayout = row->GetGameObject()->AddComponent<HorizontalLayoutGroup>();
    rowLayout->SetSpacing(20);
    // Makes a sprite-swap button with an empty caption stretched over it. The caption is part of
    // the contract: NameText() is used on the close button below to write its "X". No sprites are
    // set here.
    auto makeRowButton = [](RectTransform* parent, const std::string& name) {
        Image* image = DefaultControls::CreateImage(name, parent, {300, 60});
        auto* b = image->GetGameObject()->AddComponent<KorvelButton>();
        b->SetTargetGraphic(image);
        b->SetTransition(Selectable::Transition::SpriteSwap);
        image->SetType(Image::Type::Sliced);
        Text* caption = DefaultControls::CreateText("Caption", image->GetRectTransform(), "");
        caption->GetRectTransform()->Stretch();
        caption->SetAlignment(TextAnchor::MiddleCenter);
        caption->SetColor(Color::White());
        return b;
    };
    makeRowButton(row, "First");
    makeRowButton(row, "Last");
    // Parented to the box and not to the row, so the row's layout doesn't move it and
    // ButtonContainer holds just the two answer buttons.
    KorvelButton* close = makeRowButton(RectOf(box), "Close");
    close->GetGameObject()->GetComponent<RectTransform>()->SetSizeDelta({60, 60});
    Place(close->GetGameObject()->GetComponent<RectTransform>(), {1, 1}, {-12, -12});
    close->NameText()->SetText("X");
    box->ButtonContainer = row;
    box->CloseButton = close;
    // The first three colour pairs are the ones the sprite-swap button above uses at rest,
    // highlighted and pressed. The fourth entry is left null.
    box->BlueButtonSprites = {ButtonSprite(Color(0.45f, 0.7f, 1), Color(0.2f, 0.45f, 0.9f)),
                              ButtonSprite(Color(0.6f, 0.82f, 1), Color(0.3f, 0.55f, 0.95f)),
                              ButtonSprite(Color(0.15f, 0.35f, 0.75f), Color(0.1f, 0.25f, 0.6f)), nullptr};
    box->YellowButtonSprites = {ButtonSprite(Color(1, 0.85f, 0.35f), Color(0.95f, 0.6f, 0.1f)),
                                ButtonSprite(Color(1, 0.92f, 0.55f), Color(1, 0.7f, 0.2f)),
                                ButtonSprite(Color(0.85f, 0.55f, 0.1f), Color(0.7f, 0.4f, 0.05f)), nullptr};
    // The order matters: the host gets its box first, the panel is initialized with that host, and
    // Wire then uses the panel's animation manager. The object is switched off last, so all of
    // this happens while it is active.
    host.box = box;
    box->Initialize(&host, PanelType::MessageBox);
    host.Wire();
    boxObject->SetActive(false);

    Button* open = DefaultControls::CreateButton("Open Box", root, "Show a message box", {420, 56});
    Place(RectOf(open), {1, 1}, {-60, -480});
    // The button list is made afresh on each click. CONFIRM writes the status before closing and
    // CANCEL only closes; both go through the host's Back, which ignores a box that is no longer
    // active.
    open->OnClick.Add(box, [box, status] {
        std::vector<MessageBoxButtonData> buttons;
        buttons.emplace_back(
            "CONFIRM", nullptr,
            [status] {
                status->SetText("Confirmed");
                Host().Back();
            },
            ButtonType::Blue);
        buttons.emplace_back(
            "CANCEL", nullptr, [] { Host().Back(); }, ButtonType::Yellow);
        box->ShowMessageBox("EXIT", "Do you want to leave the table?", buttons);
    });
    return box;
}

int RunGallery(int argc, char** argv) {
    long frames = 0;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // A flag without a value after it is ignored. Text that is not a number makes strtol
        // return 0, which the loop below treats as no limit.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) frames = std::strtol(argv[i + 1], nullptr, 10);
        if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) screenshot = argv[i + 1];
    }
    Engine engine;
    // Declared after the engine, so it is destroyed before the engine is.
    EngineScope engineCurrent{engine};
    auto window = Window::Open({});
    if (!window) {
        Console::Warning("No window for the gallery (" + window.Error() + ")");
        return -1;
    }
    // A plain pointer for the callbacks below. The window itself stays owned by the local result,
    // which lives until this function returns.
    Window* w = window.Value().get();
    // The interface fills the 2D list before the window draws the frame.
    const EventConnection uiPass = UIRenderPass::AttachTo(
        engine, [w] { return &w->Renderer().Overlay(); },
        [w] { return Vector2(static_cast<float>(w->Width()), static_cast<float>(w->Height())); });
    w->AttachTo(engine);
    // Registering only stores the builder under index 0; LoadScene with the same index asks for
    // it. Both come after the interface pass and the window are attached to the engine.
    SceneManager::RegisterScene(0, "Gallery", [](Scene) { GalleryScene::Build(); });
    SceneManager::LoadScene(0);
    // With a count of 3 the loop runs frames 0, 1 and 2, and the capture is requested at frame 2,
    // since 2 + 1 == 3. The request comes before RunFrame because that call draws the frame to be
    // saved.
    for (long frame = 0; !Application::IsQuitRequested() && (frames <= 0 || frame < frames); ++frame) {
        // The last frame of a timed run is saved with its interface.
        if (!screenshot.empty() && frame + 1 == frames) w->Renderer().RequestFrameCapture(screenshot);
        engine.RunFrame();
    }
    // Shut down explicitly while the window and the interface pass still exist, as locals are
    // destroyed only on return.
    engine.Shutdown();
    return 0;
}

} // namespace Quendra
