#include "platform/window.hpp"

#include <malloc.h>

#include "platform/draw/output.hpp"
#include "platform/draw/renderer.hpp"

namespace bingo::platform {
namespace {

std::optional<Key> keyFor(const SDL_Keysym& key) {
    // By position: on some layouts the top row gives digits only with Shift.
    if (key.scancode >= SDL_SCANCODE_1 && key.scancode <= SDL_SCANCODE_0) {
        return digitKey((key.scancode - SDL_SCANCODE_1 + 1) % 10);
    }
    switch (key.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
        case SDLK_SELECT: return Key::submit;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::back;
        case SDLK_UP: return Key::up;
        case SDLK_DOWN: return Key::down;
        case SDLK_LEFT: return Key::left;
        case SDLK_RIGHT: return Key::right;
        case SDLK_SPACE: return Key::space;
        case SDLK_BACKSPACE: return Key::erase;
        case SDLK_b: return Key::b;
        case SDLK_c: return Key::c;
        case SDLK_d: return Key::d;
        case SDLK_e: return Key::e;
        case SDLK_i: return Key::i;
        case SDLK_p: return Key::p;
        case SDLK_u: return Key::u;
        default: return std::nullopt;
    }
}

struct VideoSubsystem {
    VideoSubsystem() {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(std::string("no display: ") + SDL_GetError());
        // SDL falls back on drivers that show nothing; only someone who asked for one wants that.
        const std::string_view driver = SDL_GetCurrentVideoDriver();
        if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("no display");
        }
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
    ~VideoSubsystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

SdlPtr<SDL_Window> openWindow(const WindowOptions& options) {
    // The display's own size also serves where no window manager is there to honour "full screen".
    SDL_Rect place{0, 0, 1920, 1080};
    SDL_GetDisplayBounds(0, &place);
    if (options.windowed)
        place = {SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, std::min(place.w, 1280), std::min(place.h, 720)};
    const Uint32 mode = options.windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_BORDERLESS;
    SdlPtr<SDL_Window> window(
        SDL_CreateWindow(options.title.c_str(), place.x, place.y, place.w, place.h, mode | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window) throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
    SDL_ShowCursor(options.windowed ? SDL_ENABLE : SDL_DISABLE);
    return window;
}

}  // namespace

struct Window::Parts {
    explicit Parts(const WindowOptions& options)
        : window(openWindow(options)),
          output(graphicsCardOutput(window.get())),
          renderer(options.assets, crew),
          fullScreenDue(!options.windowed) {
        if (!output) output = processorOutput(window.get(), crew);
    }

    Vec2 toLayout(int x, int y) const {
        PictureSize points;
        SDL_GetWindowSize(window.get(), &points.width, &points.height);
        return viewFor(points.width, points.height).inverse()({x, y});
    }

    std::optional<Input> inputFor(const SDL_Event& event) const {
        Input input;
        if (event.type == SDL_TEXTINPUT) {
            input.typed = event.text.text;
        } else if (event.type == SDL_MOUSEBUTTONDOWN && event.button.button == SDL_BUTTON_LEFT) {
            // SDL reports a finger as this button too.
            input.touch = toLayout(event.button.x, event.button.y);
        } else if (const auto key = event.type == SDL_KEYDOWN ? keyFor(event.key.keysym) : std::nullopt) {
            if (event.key.repeat != 0 && key != Key::erase) return std::nullopt;
            input = {*key};
        } else {
            return std::nullopt;
        }
        return input;
    }

    Crew crew;
    VideoSubsystem video;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<Output> output;
    Renderer renderer;
    bool fullScreenDue;
};

Window::Window(const WindowOptions& options) : parts_(std::make_unique<Parts>(options)) {
    // Textures come and go for weeks. With a fixed threshold each large one goes back to the system when it is freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    // The video decoder's threads would each get a heap of their own, whose end is never given back.
    mallopt(M_ARENA_MAX, 2);
}

Window::~Window() = default;

bool Window::pollInput(Stage& stage) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        if (event.type == SDL_QUIT) return false;
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_DISPLAYEVENT || event.type == SDL_RENDER_DEVICE_RESET) {
            parts_->output->invalidate();
        } else if (std::optional<Input> input = parts_->inputFor(event)) {
            stage.post(std::move(*input));
        }
    }
    return true;
}

const TextureCache& Window::textures() const {
    return parts_->renderer.textures();
}

void Window::present(Stage& stage) {
    const PictureSize size = parts_->output->size();
    if (size.width > 0 && size.height > 0)
        parts_->output->show(parts_->renderer.render(stage, size.width, size.height));
    // SDL waits a tenth of a second for a window manager to answer this, so the first picture goes up before it.
    if (std::exchange(parts_->fullScreenDue, false))
        SDL_SetWindowFullscreen(parts_->window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace bingo::platform
