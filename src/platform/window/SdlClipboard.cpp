/*
 * Copies text between the desktop's clipboard and std::string; Read frees SDL's buffer and turns
 * null into an empty string.
 */
#include "platform/window/SdlClipboard.h"

#include <SDL.h>
#include <memory>

std::string SdlClipboard::Read() {
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void SdlClipboard::Write(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}
