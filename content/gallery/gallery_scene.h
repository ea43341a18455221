#pragma once

namespace Quendra {

class MessageBoxPanel;

// The widget gallery: one screen that shows every interface widget working (buttons, toggles,
// sliders, scroll bars, scroll views, a recycled list, text fields, dropdowns, images, rich text,
// layout groups, an animated panel and a message box), for trying the toolkit by hand.
struct GalleryScene {
    // Builds the gallery in the active scene; returns its message box.
    static MessageBoxPanel* Build();
};

// Opens a window with the gallery until it is closed (--frames N quits after N frames). Returns the
// exit code, or -1 when no window can be opened.
int RunGallery(int argc, char** argv);

} // namespace Quendra
