/*
 * Drains SDL's event queue, passing pointer, wheel and letter-key events on to Input and keeping
 * window changes as flags. Poll() does the work and samples the movement keys once the queue is
 * empty, when SDL's key state is up to date. Wait() only sleeps first and ends in the same Poll().
 */
#include "desktop/window/WindowEvents.h"

#include <SDL.h>

#include "desktop/window/Window.h"
#include "engine/input/Input.h"

namespace velmora::desktop {
namespace {

/// By position on the keyboard, so that WASD lies under the same fingers in every layout.
Vec2 HeldMovementKeys() {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    // Two keys for one direction count once and opposite directions cancel: D with Right gives 1,
    // and adding A gives 1 - 1 = 0.
    const auto held = [&](SDL_Scancode letter, SDL_Scancode arrow) { return keys[letter] || keys[arrow] ? 1 : 0; };
    return {held(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT) - held(SDL_SCANCODE_A, SDL_SCANCODE_LEFT),
            held(SDL_SCANCODE_W, SDL_SCANCODE_UP) - held(SDL_SCANCODE_S, SDL_SCANCODE_DOWN)};
}

void HandleKey(const SDL_KeyboardEvent& key) {
    const bool isLetter = key.keysym.sym >= SDLK_a && key.keysym.sym <= SDLK_z;
    const bool plain = (key.keysym.mod & (KMOD_LSHIFT | KMOD_CTRL | KMOD_ALT)) == 0;
    // SDL's codes for letters are their lower-case ASCII values, so the cast yields 'a' to 'z'.
    if (isLetter && plain && !key.repeat) Input::PressKey(static_cast<char>(key.keysym.sym));
}

}  // namespace

void WindowEvents::Poll() {
    for (SDL_Event event; SDL_PollEvent(&event);) {
        switch (event.type) {
            case SDL_QUIT:
                quitRequested_ = true;
                break;
            case SDL_WINDOWEVENT:
                HandleWindowChange(event.window.event);
                break;
            case SDL_MOUSEMOTION:
                Input::MovePointer(window_.ToScreen(event.motion.x, event.motion.y));
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.button != SDL_BUTTON_LEFT) break;
                // The pointer moves first, so that the press or release lands where the button
                // event happened.
                Input::MovePointer(window_.ToScreen(event.button.x, event.button.y));
                event.button.state == SDL_PRESSED ? Input::PressPointer() : Input::ReleasePointer();
                break;
            case SDL_MOUSEWHEEL:
                Input::Scroll(event.wheel.preciseY);
                break;
            case SDL_KEYDOWN:
                HandleKey(event.key);
                break;
        }
    }
    Input::SetKeyAxes(HeldMovementKeys());
}

void WindowEvents::Wait() {
    // A signal does not wake SDL, so it has to look up now and then.
    constexpr int kLongestSleepMs = 200;
    // Given no event to fill, SDL leaves the one that woke it in the queue for Poll() to find.
    SDL_WaitEventTimeout(nullptr, kLongestSleepMs);
    Poll();
}

void WindowEvents::HandleWindowChange(int change) {
    switch (change) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            unfocused_ = true;
            // The button may come up while another window has the input, which would leave the
            // pointer pressed here.
            Input::ReleasePointer();
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            unfocused_ = minimised_ = false;
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised_ = false;
            break;
    }
}

}  // namespace velmora::desktop
