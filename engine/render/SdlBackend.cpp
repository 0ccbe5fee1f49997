/*
 * Opens a window with a renderer and carries input and frames between SDL and the engine. Open
 * settles on software or accelerated drawing before the window exists, because the hints have to
 * be in place by then, and the constructor takes over the finished handles. PollEvents drains
 * SDL's queue into the EventSink, with positions in output pixels, and stores quit and pause
 * changes for separate queries. Injected text and keys are pushed onto that same queue, so they
 * take effect at a later poll. Render remembers its SceneManager so that SaveScreenshot can draw
 * the scenes again.
 */
#include "engine/render/SdlBackend.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/render/GpuProbe.h"
#include "engine/render/HeadlessBackend.h"
#include "engine/render/Screenshot.h"

namespace engine {

std::unique_ptr<Backend> SdlBackend::Create(bool headless, Options options, std::string* error) {
    if (headless) return std::make_unique<HeadlessBackend>();
    return Open(options, error);
}

namespace {

// The software renderer draws into the window's own surface: textures in its format are copied
// as they are. A GPU takes any format, so it keeps the usual one.
Uint32 OpaqueFormat(SDL_Window* window, bool software) {
    const Uint32 usual = SDL_PIXELFORMAT_ARGB8888;
    if (!software) return usual;
    const Uint32 format = SDL_GetWindowPixelFormat(window);
    // Indexed, unknown and narrower formats fall back to the usual one: an RGB565 window has 2
    // bytes a pixel and gets ARGB8888 textures.
    const bool plain = format != SDL_PIXELFORMAT_UNKNOWN && SDL_BYTESPERPIXEL(format) == 4 &&
                       !SDL_ISPIXELFORMAT_INDEXED(format);
    return plain ? format : usual;
}

// Reads SDL_GetError, so call it before any cleanup that could replace the message; Open does so
// before it destroys the window or quits the subsystem. The null result lets a caller return it
// directly.
std::unique_ptr<SdlBackend> Fail(const std::string& what, std::string* error) {
    const std::string reason = what + ": " + SDL_GetError();
    Log::Error("Render: " + reason);
    if (error) *error = reason;
    return nullptr;
}

// The display's refresh interval in seconds; 60 Hz when the display does not say.
double RefreshInterval(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    int hz = 0;
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0) hz = mode.refresh_rate;
    // A rate outside 24..500, including the 0 of an unknown one, counts as 60, so the division
    // cannot meet a zero. 144 Hz gives about 6.9 ms.
    if (hz < 24 || hz > 500) hz = 60;
    return 1.0 / hz;
}

// The keys of keyboard play by position, so any layout (an Arabic one too) plays them.
std::optional<Key> KeyOf(SDL_Scancode code) {
    switch (code) {
        case SDL_SCANCODE_BACKSPACE:
            return Key::Backspace;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
            return Key::Enter;
        case SDL_SCANCODE_SPACE:
            return Key::Space;
        default:
            break;
    }
    // Both ranges run without gaps from 1 to 9, so the offset carries over: SDL_SCANCODE_3 lies
    // two past SDL_SCANCODE_1 and gives Digit1 + 2. Zero comes after 9 in SDL's order and is not a
    // key here.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_KP_1 && code <= SDL_SCANCODE_KP_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_KP_1));
    return std::nullopt;
}

// Goes the opposite way to KeyOf, for injected keys. Digits come out on the main row, never the
// keypad, and whatever is not a digit, Backspace or Space becomes Return.
SDL_Scancode ScancodeOf(Key key) {
    if (const int d = DigitOf(key)) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + d - 1);
    switch (key) {
        case Key::Backspace:
            return SDL_SCANCODE_BACKSPACE;
        case Key::Space:
            return SDL_SCANCODE_SPACE;
        default:
            return SDL_SCANCODE_RETURN;
    }
}

}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::Open(Options options, std::string* error) {
    // SDL reads this hint when a texture is created, so it must be set before the first one; 1
    // means linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    // Stops SDL from adding a mouse event to each touch, which would report one finger twice.
    // PollEvents also skips SDL_TOUCH_MOUSEID for the same reason.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // HARF_RENDERER=software picks the software renderer (benchmarks, odd GPU drivers);
    // HARF_RENDERER=accelerated keeps an accelerated one even when it rasterises on the CPU.
    const char* wantedEnv = SDL_getenv("HARF_RENDERER");
    const std::string wanted = wantedEnv ? wantedEnv : "";
    // options.software wins over HARF_RENDERER=accelerated, which merely skips the driver probe
    // further down.
    bool software = options.software || wanted == "software";
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return Fail("SDL video failed", error);
    // Without a display SDL settles for an invisible offscreen driver; a window nobody can
    // see is no window, unless SDL_VIDEODRIVER asked for it.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        // The message is set after the shutdown, so that nothing SDL reports while quitting can
        // replace it before Fail reads it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        SDL_SetError("no screen to open a window on (SDL video driver %s)", driver.c_str());
        return Fail("SDL video failed", error);
    }
    // A GL driver rasterising on the CPU draws our frames no faster than SDL's software
    // renderer, in more threads, and maps its whole code generator (tens of MB) besides.
    // Without a GPU device nothing else can be there, and not even the probe loads it.
#if defined(__linux__) && !defined(__ANDROID__)
    if (!software && wanted != "accelerated") {
        const std::string gl =
            GpuProbe::HasDrmDevice() ? GpuProbe::GlRendererName() : "no GPU device";
        if (gl == "no GPU device" || GpuProbe::IsCpuRasteriser(gl)) {
            Log::Info("Render: " + gl + ", rasterising on the CPU: the software renderer");
            software = true;
        }
    }
#endif
    // Otherwise SDL probes OpenGL with a hidden window to choose how to show the software
    // frame, which maps the whole GL driver (tens of MB) for nothing.
    if (software) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    int w = options.width, h = options.height;
    // One side that is not positive discards both: 800 x 0 opens at the default size.
    if (w <= 0 || h <= 0) {
        w = 720;
        h = 1280;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0 && usable.h < h + 40) {
            // With 1040 usable rows, h becomes 1000 and w 1000 * 720 / 1280 = 562, which keeps the
            // portrait shape. The height stops shrinking at 320, where w is 180.
            h = std::max(320, usable.h - 40);
            w = h * 720 / 1280;
        }
    }
    SDL_Window* window = SDL_CreateWindow("Harf", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        auto failed = Fail("cannot open a window", error);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return failed;
    }
    // Three attempts in order: accelerated with vsync, accelerated without it, then software. The
    // last one also sets software, because the constructor chooses the texture format by that flag
    // and must see what was really made.
    SDL_Renderer* renderer =
        software
            ? nullptr
            : SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer && !software) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) {
        software = true;
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        auto failed = Fail("no renderer", error);
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return failed;
    }
    IMG_Init(IMG_INIT_PNG);
#if !defined(__ANDROID__)
    SDL_StartTextInput();  // phones would raise their keyboard: there only on request
#endif
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    // Taken from the renderer and not from the request, since an attempt without vsync may be the
    // one that succeeded.
    const bool vsync = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
    const double interval = RefreshInterval(window);
    Log::Info(std::string("Render: window ") + std::to_string(w) + "x" + std::to_string(h) +
              ", renderer " + info.name + (vsync ? ", vsync" : ", no vsync") + ", " +
              std::to_string(static_cast<int>(std::lround(1.0 / interval))) + " Hz");
    // From here the backend owns the window, the renderer and the started subsystems; its
    // destructor releases them.
    return std::make_unique<SdlBackend>(CreateKey{}, window, renderer, software, vsync, interval);
}

SdlBackend::SdlBackend(CreateKey, SDL_Window* window, SDL_Renderer* renderer, bool software,
                       bool vsync, double refreshInterval)
    : window_(window),
      sdlRenderer_(renderer),
      software_(software),
      vsync_(vsync),
      refreshInterval_(refreshInterval),
      renderer_(std::make_unique<Renderer>(renderer, OpaqueFormat(window, software))) {}

// Undoes Open in reverse. renderer_ goes first because it draws through sdlRenderer_, and SDL
// frees a renderer's textures along with it; the window has to outlast the SDL renderer that draws
// into it.
SdlBackend::~SdlBackend() {
    renderer_.reset();
    SDL_DestroyRenderer(sdlRenderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int SdlBackend::screenWidth() const {
    // The zeros remain if SDL cannot tell the size, so callers get 0 and not an undefined value.
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return w;
}

int SdlBackend::screenHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(sdlRenderer_, &w, &h);
    return h;
}

Vec2 SdlBackend::ToPixels(float x, float y) const {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(window_, &ww, &wh);
    // In a window 360 units wide with 720 pixels of output, x = 100 becomes 100 * 720 / 360 = 200.
    // The max guards against dividing by a window size of zero.
    return {x * screenWidth() / std::max(ww, 1), y * screenHeight() / std::max(wh, 1)};
}

void SdlBackend::PollEvents(EventSink& events) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID) {
                    pointerDown_ = true;
                    events.InjectPointerDown(ToPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.y != 0) {
                    int mx = 0, my = 0;
                    SDL_GetMouseState(&mx, &my);
                    // A flipped wheel reports its movement with the opposite sign, so it is
                    // negated back: a flipped y of -2 scrolls by 2 steps.
                    const float steps = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED
                                            ? -static_cast<float>(e.wheel.y)
                                            : static_cast<float>(e.wheel.y);
                    events.InjectScroll(ToPixels(static_cast<float>(mx), static_cast<float>(my)),
                                        steps);
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID)
                    events.InjectPointerMove(ToPixels(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                // A release is passed on only after a press that was passed on, so the sink gets
                // no pointer up without its pointer down. Moves need no press and arrive while
                // hovering too.
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID &&
                    pointerDown_) {
                    pointerDown_ = false;
                    events.InjectPointerUp(ToPixels(e.button.x, e.button.y));
                }
                break;
            case SDL_FINGERDOWN:
                // The first finger owns the pointer until it lifts; others are ignored even if
                // they stay down longer. Finger positions are fractions of the window, so they
                // scale directly to pixels without ToPixels: 0.5 across 720 pixels is 360.
                if (!fingerDown_) {
                    fingerDown_ = true;
                    finger_ = e.tfinger.fingerId;
                    events.InjectPointerDown(
                        {e.tfinger.x * screenWidth(), e.tfinger.y * screenHeight()});
                }
                break;
            case SDL_FINGERMOTION:
                if (fingerDown_ && e.tfinger.fingerId == finger_)
                    events.InjectPointerMove(
                        {e.tfinger.x * screenWidth(), e.tfinger.y * screenHeight()});
                break;
            case SDL_FINGERUP:
                if (fingerDown_ && e.tfinger.fingerId == finger_) {
                    fingerDown_ = false;
                    events.InjectPointerUp(
                        {e.tfinger.x * screenWidth(), e.tfinger.y * screenHeight()});
                }
                break;
            case SDL_KEYDOWN:
                if (!e.key.repeat &&
                    (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                    events.InjectBack();
                // Backspace may repeat while held; the other keys act once a press.
                if (auto key = KeyOf(e.key.keysym.scancode))
                    if (!e.key.repeat || *key == Key::Backspace) events.InjectKey(*key);
                break;
            case SDL_TEXTINPUT:
                events.InjectText(e.text.text);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                // Only the latest change is kept: a minimise followed by a restore before the next
                // TakePauseChange leaves just false.
                pauseChange_ = true;
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                pauseChange_ = false;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) pauseChange_ = true;
                if (e.window.event == SDL_WINDOWEVENT_RESTORED) pauseChange_ = false;
                break;
            default:
                break;
        }
    }
}

void SdlBackend::InjectText(EventSink&, const std::string& utf8) {
    // One event carries up to 31 bytes: whole characters only.
    size_t at = 0;
    while (at < utf8.size()) {
        // The buffer's last byte stays zero as the terminator. If the cut falls inside a
        // character, end steps back over continuation bytes (10xxxxxx) to its first byte. Twenty
        // two-byte letters make 40 bytes: end starts at 31, the second byte of the sixteenth
        // letter, and moves to 30, so the events carry 30 and 10 bytes. This relies on valid
        // UTF-8, where a step back is at most three bytes and each round advances.
        size_t end = std::min(utf8.size(), at + sizeof(SDL_TextInputEvent::text) - 1);
        while (end > at && end < utf8.size() &&
               (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80)
            --end;
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        e.text.windowID = SDL_GetWindowID(window_);
        utf8.copy(e.text.text, end - at, at);
        SDL_PushEvent(&e);
        at = end;
    }
}

// Queues a press and a release, as a real key would. PollEvents acts on the press, finding the key
// by its scancode; repeat stays 0 from the zeroed event, so the press is not dropped as a held
// key.
void SdlBackend::InjectKey(EventSink&, Key key) {
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
        SDL_Event e{};
        e.type = type;
        e.key.windowID = SDL_GetWindowID(window_);
        e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.key.keysym.scancode = ScancodeOf(key);
        e.key.keysym.sym = SDL_GetKeyFromScancode(e.key.keysym.scancode);
        SDL_PushEvent(&e);
    }
}

std::optional<bool> SdlBackend::TakePauseChange() {
    // Clearing after the copy hands out each change once; an empty result means nothing changed
    // since the last call.
    auto change = pauseChange_;
    pauseChange_.reset();
    return change;
}

void SdlBackend::Render(SceneManager& scenes) {
    // A plain pointer, not ownership: these scenes must stay alive as long as SaveScreenshot may
    // be called.
    scenes_ = &scenes;
    renderer_->Draw(scenes, screenWidth(), screenHeight());
    SDL_RenderPresent(sdlRenderer_);
}

bool SdlBackend::SaveScreenshot(const std::string& path, std::string& error) {
    // Before the first Render there is no remembered pointer, so the global instance is tried.
    SceneManager* scenes = scenes_ ? scenes_ : SceneManager::instance;
    if (!scenes) {
        error = "no scenes to draw";
        return false;
    }
    // The presented frame is gone; draw it again and read it before presenting.
    renderer_->Draw(*scenes, screenWidth(), screenHeight());
    const bool ok = Screenshot::Save(sdlRenderer_, path, error);
    // Presented whether or not the save worked, so the extra drawing ends like a normal frame.
    SDL_RenderPresent(sdlRenderer_);
    return ok;
}

}  // namespace engine
