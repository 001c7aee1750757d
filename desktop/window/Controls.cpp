/*
 * Translates SDL events into the touches, back key and tilt that the game's runtime expects. Mouse
 * and finger events both pass through one function, which maps a point in the window to the game's
 * own coordinates and remembers how far across it was. Once a frame the tilt is worked out anew,
 * from the arrow keys if they are held, else from a real sensor, else from that remembered
 * position.
 */
#include "window/Controls.h"

#include "rendering/Renderer.h"
#include "scene/Director.h"

#include <algorithm>
#include <array>

namespace desktop {
namespace {

using engine::Vec2;

// One fixed id for press, drag and release, so the runtime sees them as a single touch.
constexpr int kMouseFinger = -1;
constexpr double kFullTilt = 0.45; // In g: brisk steering that a small child can still stop in time.

SDL_Sensor* openAccelerometer() {
    // If the sensor subsystem does not start, the count is zero and the result is null, which
    // makes tilt() fall back to the pointer.
    const int count = SDL_InitSubSystem(SDL_INIT_SENSOR) == 0 ? SDL_NumSensors() : 0;
    for (int index = 0; index < count; ++index) {
        if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) {
            return SDL_SensorOpen(index);
        }
    }
    return nullptr;
}

} // namespace

Controls::Controls(engine::Runtime& runtime, const GlWindow& window)
    : runtime_(runtime), window_(window), accelerometer_(openAccelerometer()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0"); // A real finger must not count a second time as the mouse.
    // Lets the click that brings the window to the front reach the game as well.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
}

Controls::~Controls() { SDL_QuitSubSystem(SDL_INIT_SENSOR); }

void Controls::handle(const SDL_Event& event) {
    const auto realTouch = [&](Phase phase) {
        const auto [width, height] = window_.size();
        // SDL gives finger positions as fractions of the window, so they are scaled to the units
        // of mouse events: 0.5 across a window 800 wide becomes 400.
        touch(phase, static_cast<int>(event.tfinger.fingerId),
              engine::Size{width, height}.at(event.tfinger.x, event.tfinger.y));
    };
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            touch(event.type == SDL_MOUSEBUTTONUP ? Phase::Up : Phase::Down, kMouseFinger,
                  {event.button.x, event.button.y});
        }
        break;
    case SDL_MOUSEMOTION:
        // Movement with the button up is no touch, as a finger that is not on the screen reports
        // nothing.
        if (event.motion.state & SDL_BUTTON_LMASK) {
            touch(Phase::Move, kMouseFinger, {event.motion.x, event.motion.y});
        }
        break;
    case SDL_FINGERDOWN:
        realTouch(Phase::Down);
        break;
    case SDL_FINGERMOTION:
        realTouch(Phase::Move);
        break;
    case SDL_FINGERUP:
        realTouch(Phase::Up);
        break;
    case SDL_KEYDOWN:
        // Holding the key down makes SDL repeat the event; only the first press counts, so one
        // press goes back one step.
        if (event.key.keysym.sym == SDLK_ESCAPE && event.key.repeat == 0) {
            runtime_.pressKey(engine::Key::Back);
        }
        break;
    default:
        break;
    }
}

void Controls::touch(Phase phase, int finger, Vec2 windowPoint) {
    const engine::Size design = engine::windowSize();
    // The picture keeps its shape inside the window, so bars may lie beside it. Points are
    // measured from the picture's edge, not the window's.
    const engine::Rect shown = engine::fitInside(design, {window_.size().width, window_.size().height});
    // A mouse can be dragged out of the window; a finger could not leave the screen.
    const float across = std::clamp((windowPoint.x - shown.x) / shown.width, 0.0F, 1.0F);
    const float down = std::clamp((windowPoint.y - shown.y) / shown.height, 0.0F, 1.0F);
    // Window points count down from the top and the game's count up from the bottom, hence the
    // flip. With a 640 by 960 design filling a 320 by 480 window, the point 80, 120 is a quarter
    // across and down, and lands at 160, 720.
    const Vec2 location = design.at(across, 1 - down);

    // A quarter across is stored as -0.5. Letting go clears the value, which brings the pointer's
    // tilt back to level.
    heldAcross_ = phase == Phase::Up ? std::nullopt : std::optional(2 * across - 1);
    switch (phase) {
    case Phase::Down:
        runtime_.touchDown(finger, location);
        break;
    case Phase::Move:
        runtime_.touchMove(finger, location);
        break;
    case Phase::Up:
        runtime_.touchUp(finger, location);
        break;
    }
}

void Controls::steer() { runtime_.setAcceleration(tilt()); }

engine::Acceleration Controls::tilt() const {
    const Uint8* keys = SDL_GetKeyboardState(nullptr);
    const int rightwards = keys[SDL_SCANCODE_RIGHT] - keys[SDL_SCANCODE_LEFT];
    const int upwards = keys[SDL_SCANCODE_UP] - keys[SDL_SCANCODE_DOWN];
    // Opposite arrows cancel to zero, so holding both is the same as holding neither.
    if (rightwards != 0 || upwards != 0) {
        return {rightwards * kFullTilt, upwards * kFullTilt, -1};
    }
    // A missing sensor or a failed reading falls through to the pointer.
    if (std::array<float, 3> push{}; accelerometer_ && SDL_SensorGetData(accelerometer_, push.data(), 3) == 0) {
        // The sensor feels the push against gravity; the game wants gravity itself.
        return {-push[0] / SDL_STANDARD_GRAVITY, -push[1] / SDL_STANDARD_GRAVITY, -push[2] / SDL_STANDARD_GRAVITY};
    }
    // Doubling gives full tilt halfway from the middle to an edge: 0.25 gives half of kFullTilt,
    // and 0.5 or more gives all of it. With nothing held the tilt is level.
    return {std::clamp(2.0 * heldAcross_.value_or(0), -1.0, 1.0) * kFullTilt, 0, -1};
}

} // namespace desktop
