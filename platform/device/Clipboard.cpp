/*
 * Keeps a copy of the text in the process on every set, and uses the desktop's clipboard as well
 * while SDL video is up. Reads pick one of the two by the same test.
 */
#include "platform/device/Clipboard.h"

#include <SDL.h>

#include "platform/device/Log.h"
#include "platform/scene/World.h"

namespace Engine {
namespace {

struct State {
    std::string text;
};

State& TheState() {
    return WorldState<State>::Get();
}

bool DesktopClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(std::string_view text) {
    auto& state = TheState();
    state.text = std::string(text);
    if (DesktopClipboard() && SDL_SetClipboardText(state.text.c_str()) != 0)
        Log::Warning(std::string("Clipboard: the desktop refused the text: ") + SDL_GetError());
}

std::string Clipboard::GetText() {
    if (!DesktopClipboard())
        return TheState().text;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    // SDL allocates the returned text, so it is copied before being released with SDL's own
    // function.
    SDL_free(text);
    return result;
}

}  // namespace Engine
