/*
 * Holds the mouse cursor's picture, visibility and lock in one process-wide state and hands
 * changes to SDL while its video subsystem is up. Visibility and lock are recorded before that
 * check, so their getters answer from the state and need no video. The picture is an SDL cursor
 * owned here: SetImage builds it, swaps it in and frees the one it replaces.
 */
#include "platform/input/cursor.h"

#include <SDL.h>

#include <algorithm>
#include <string>

#include "platform/core/console.h"

namespace Quendra {
namespace {
struct CursorState {
    SDL_Cursor* cursor = nullptr;
    bool visible = true;
    CursorLockMode lock = CursorLockMode::None;
};
CursorState& C() {
    static CursorState s;
    return s;
}
bool HaveVideo() { return SDL_WasInit(SDL_INIT_VIDEO) != 0; }
} // namespace

void Cursor::SetImage(std::span<const uint8_t> rgba, int width, int height, Vector2 hotSpot) {
    CursorState& s = C();
    if (rgba.empty()) {
        if (s.cursor && HaveVideo()) {
            SDL_SetCursor(SDL_GetDefaultCursor());
            SDL_FreeCursor(s.cursor);
        }
        s.cursor = nullptr;
        return;
    }
    // The bounds are tested first, so the byte count is worked out only for sides of 1 to 256
    // pixels: 32 by 32 needs exactly 4096 bytes.
    if (width <= 0 || height <= 0 || width > 256 || height > 256 ||
        rgba.size() != static_cast<size_t>(width) * height * 4) {
        Console::Error("Cursor: image size does not match its pixels");
        return;
    }
    if (!HaveVideo()) return;
    // The surface borrows the caller's pixels without copying them and is freed below once the
    // cursor is made, so `rgba` need only last for this call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Console::Error(std::string("Cursor: ") + SDL_GetError());
        return;
    }
    // SDL refuses a hot spot outside the picture, so x = 40 on an image 32 wide becomes 31.
    const int hx = std::clamp(static_cast<int>(hotSpot.x), 0, width - 1);
    const int hy = std::clamp(static_cast<int>(hotSpot.y), 0, height - 1);
    SDL_Cursor* cursor = SDL_CreateColorCursor(surface, hx, hy);
    SDL_FreeSurface(surface);
    if (!cursor) {
        Console::Error(std::string("Cursor: ") + SDL_GetError());
        return;
    }
    // Switch first, then free: the old cursor may be the one on screen.
    SDL_SetCursor(cursor);
    if (s.cursor) SDL_FreeCursor(s.cursor);
    s.cursor = cursor;
}

void Cursor::SetVisible(bool visible) {
    C().visible = visible;
    if (HaveVideo()) SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

bool Cursor::Visible() { return C().visible; }

void Cursor::SetLockMode(CursorLockMode mode) {
    C().lock = mode;
    if (!HaveVideo()) return;
    // Confined, not relative: SDL's relative mode freezes the reported position, and every drag reads
    // positions, so a drag over a locked window would turn nothing.
    if (mode == CursorLockMode::Locked) {
        if (SDL_Window* window = SDL_GetMouseFocus() ? SDL_GetMouseFocus() : SDL_GetKeyboardFocus())
            SDL_SetWindowGrab(window, SDL_TRUE);
    } else if (SDL_Window* grabbed = SDL_GetGrabbedWindow()) {
        SDL_SetWindowGrab(grabbed, SDL_FALSE);
    }
}

CursorLockMode Cursor::LockMode() { return C().lock; }
bool Cursor::HasCustomImage() { return C().cursor != nullptr; }

} // namespace Quendra
