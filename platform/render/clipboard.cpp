/*
 * Keeps copied text in a process-wide string and mirrors it to the desktop through SDL; reads go
 * to SDL whenever its video subsystem is up.
 */
#include "platform/render/clipboard.h"

#include <SDL.h>

namespace Quendra {

namespace {
std::string& ProcessClipboard() {
    static std::string text;
    return text;
}
} // namespace

void Clipboard::SetText(const std::string& text) {
    ProcessClipboard() = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) != 0)
        SDL_Log("Clipboard: the desktop clipboard refused the text: %s", SDL_GetError());
}

std::string Clipboard::GetText() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return ProcessClipboard();
    char* held = SDL_GetClipboardText();
    std::string text = held ? held : "";
    // SDL allocates the returned string, and its caller must release it with SDL_free.
    SDL_free(held);
    return text;
}

} // namespace Quendra
