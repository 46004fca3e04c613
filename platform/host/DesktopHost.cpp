#include "platform/host/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>

#include <fmt/format.h>

#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/host/ProcessClock.h"
#include "platform/host/Screen.h"
#include "platform/input/ApplicationEvents.h"
#include "platform/input/Input.h"
#include "platform/render/RenderDevice.h"
#include "platform/render/atlas/Atlas.h"
#include "platform/render/scene/Graphics.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/Resources.h"
#include "platform/scene/Scene.h"

namespace Engine {
namespace {

bool quitRequested = false;

// The window fills most of the usable height of its display at the game's 9:16.
SDL_Rect InitialWindow() {
    SDL_Rect usable{0, 0, 1280, 800};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0)
        SDL_GetDisplayBounds(0, &usable);
    int height = std::max(480, usable.h * 9 / 10);
    int width = height * 9 / 16;
    if (width > usable.w * 9 / 10) {
        width = usable.w * 9 / 10;
        height = width * 16 / 9;
    }
    return SDL_Rect{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height};
}

void SetIcon(SDL_Window* window) {
    auto icon = Resources::Locate("Art/Icon/window_icon", ".png");
    if (!icon)
        return;
    if (SDL_Surface* surface = IMG_Load(icon->string().c_str())) {
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

// Window coordinates become pixels of the drawing area, which is larger on dense displays.
glm::vec2 ToPixels(SDL_Window* window, int x, int y) {
    int windowWidth = 1, windowHeight = 1, pixelWidth = 1, pixelHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &pixelWidth, &pixelHeight);
    return glm::vec2(
        static_cast<float>(x) * static_cast<float>(pixelWidth) / static_cast<float>(windowWidth),
        static_cast<float>(y) * static_cast<float>(pixelHeight) / static_cast<float>(windowHeight));
}

void UpdateOutputSize(SDL_Window* window) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(SDL_GetRenderer(window), &width, &height);
    Screen::SetOutputSize(width, height);
}

void Translate(const SDL_Event& event, SDL_Window* window, RenderDevice& device, bool& paused) {
    switch (event.type) {
        case SDL_QUIT:
            quitRequested = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                glm::vec2 at = ToPixels(window, event.button.x, event.button.y);
                PointerEvent pointer;
                pointer.phase = event.type == SDL_MOUSEBUTTONDOWN ? PointerPhase::Down : PointerPhase::Up;
                pointer.x = at.x;
                pointer.y = at.y;
                Input::PushPointer(pointer);
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                glm::vec2 at = ToPixels(window, event.motion.x, event.motion.y);
                PointerEvent pointer;
                pointer.phase = PointerPhase::Move;
                pointer.x = at.x;
                pointer.y = at.y;
                Input::PushPointer(pointer);
            }
            break;
        case SDL_MOUSEWHEEL:
            Input::PushWheel(static_cast<float>(event.wheel.y));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            if (event.key.repeat == 0 &&
                (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
                Input::PushKey(Key::Back, event.type == SDL_KEYDOWN);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_EXPOSED:
                    // The window system lost what was on screen: draw the next frame whole.
                    device.InvalidatePresented();
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (!paused) {
                        paused = true;
                        ApplicationEvents::PushPause(true);
                        ApplicationEvents::DeliverPending();
                        // No frame runs while paused: what the pause handlers saved is
                        // committed now, between frames, and the store brought to its file.
                        Preferences::CommitFrame();
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (paused && !(SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED)) {
                        paused = false;
                        ApplicationEvents::PushPause(false);
                    }
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

}  // namespace

void DesktopHost::Quit() {
    quitRequested = true;
}

namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != 0;
}

}  // namespace

int DesktopHost::Run(const HostOptions& options, const std::function<void()>& start) {
    // One heap for every thread: the art painters and the renderer's workers allocate in
    // bursts, and an arena of their own each would keep what they freed (4 MiB in play).
    mallopt(M_ARENA_MAX, 1);
    if (!Set("DISPLAY") && !Set("WAYLAND_DISPLAY") && !Set("SDL_VIDEODRIVER")) {
        std::fprintf(stderr, "tallyplunk: no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)\n");
        return 1;
    }
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "tallyplunk: no display to open a window on (%s)\n", SDL_GetError());
        return 1;
    }
    // Without a display the video library may fall back to drawing nowhere; a window nobody
    // can see is no game.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver != nullptr && (asked == nullptr || *asked == 0) &&
        (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        std::fprintf(stderr, "tallyplunk: no display to open a window on (set DISPLAY or WAYLAND_DISPLAY)\n");
        SDL_Quit();
        return 1;
    }
    // Sound is optional: without a device the game runs silently.
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        Log::Warning(std::string("no sound device: ") + SDL_GetError());
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");

    SDL_Rect frame = InitialWindow();
    SDL_Window* window =
        SDL_CreateWindow(options.title.c_str(), frame.x, frame.y, frame.w, frame.h,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        std::fprintf(stderr, "tallyplunk: cannot open a window (%s)\n", SDL_GetError());
        SDL_Quit();
        return 1;
    }
    SDL_SetWindowMinimumSize(window, 270, 480);
    SetIcon(window);

    int code = 0;
    {
        // Pixels are made when a frame is drawn, so that the art of a frame is rasterised on
        // several threads at once.
        Graphics::GetAtlas().SetPixelsOnDemand(true);
        std::unique_ptr<RenderDevice> device;
        if (!HostServices::Start(options)) {
            code = 1;
        } else {
            // The first frame runs before the renderer is made: it lays out the first scene
            // and starts rasterising its art on other threads, while this one makes the
            // renderer. Later frames are drawn.
            int drawHook = FrameLoop::AddPhaseHook(FrameLoop::Phase::Draw, [&device, window] {
                if (device) {
                    HostServices::DrawScenes(*device);
                    return;
                }
                int width = 0, height = 0;
                SDL_GetWindowSizeInPixels(window, &width, &height);
                HostServices::BuildScenes(width, height);
                Graphics::GetAtlas().PaintAhead();
            });
            quitRequested = false;
            Screen::SetQuitHandler([] { quitRequested = true; });
            int width = 0, height = 0;
            SDL_GetWindowSizeInPixels(window, &width, &height);
            Screen::SetOutputSize(width, height);
            try {
                start();
                FrameLoop::RunFrame(1.0f / 60.0f);
                device = RenderDevice::CreateForWindow(window);
            } catch (const std::exception& error) {
                // A game file that is missing or broken at the start: say which, and end.
                std::fprintf(stderr, "tallyplunk: the game cannot start: %s\n", error.what());
                code = 1;
                quitRequested = true;
            }
            if (device)
                UpdateOutputSize(window);
            SDL_ShowWindow(window);
            bool paused = false;
            bool firstFrameShown = false;
            std::uint64_t presentsSeen = 0;
            bool moved = false;
            Uint64 last = SDL_GetPerformanceCounter();
            const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            while (!quitRequested) {
                SDL_Event event;
                if (paused) {
                    // Nothing runs while the application is paused: wait for the next event.
                    if (SDL_WaitEvent(&event))
                        Translate(event, window, *device, paused);
                    if (!paused)
                        last = SDL_GetPerformanceCounter() - static_cast<Uint64>(frequency / 60.0);
                    continue;
                }
                while (SDL_PollEvent(&event))
                    Translate(event, window, *device, paused);
                if (paused || quitRequested)
                    continue;
                Uint64 now = SDL_GetPerformanceCounter();
                float delta = static_cast<float>(static_cast<double>(now - last) / frequency);
                last = now;
                UpdateOutputSize(window);
                FrameLoop::RunFrame(delta);
                // When the screen comes to rest (a frame with nothing new to show after some
                // that had), the heap gives back to the system what it has freed, in time the
                // frame does not need.
                if (device->PresentCount() != presentsSeen) {
                    presentsSeen = device->PresentCount();
                    moved = true;
                } else if (moved) {
                    moved = false;
                    malloc_trim(0);
                }
                if (!firstFrameShown && device->PresentCount() > 0) {
                    firstFrameShown = true;
                    Log::Info(fmt::format("first frame presented {:.1f} ms after the process started",
                                          MillisecondsSinceProcessStart()));
                }
                // The target rate (sixty frames a second), sleeping out the rest of each frame.
                double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
                double rest = 1.0 / static_cast<double>(Screen::targetFrameRate()) - spent;
                if (rest > 0.001)
                    SDL_Delay(static_cast<Uint32>(rest * 1000.0));
            }
            SceneManager::NotifyApplicationQuit();
            Screen::SetQuitHandler(nullptr);
            FrameLoop::RemovePhaseHook(drawHook);
            HostServices::Stop();
        }
    }
    SDL_DestroyWindow(window);
    SDL_Quit();
    return code;
}

}  // namespace Engine
