#pragma once
// One raw input happening, as the sensors receive it from SDL or from a scripted source.
namespace engine {

// Phases of a touch.
enum class TouchPhase { Down, Move, Up, Cancel };

// Key codes: the SDL key code of the key, except Escape, reported as the back key.
constexpr int KeyBack = 0x7fff0001;

struct InputEvent {
  enum class Type { PointerMove, ButtonDown, ButtonUp, Touch, KeyDown, KeyUp, WindowShown, WindowHidden };
  Type type = Type::PointerMove;
  double x = 0.0;  // window (logical) coordinates
  double y = 0.0;
  TouchPhase phase = TouchPhase::Down;  // touches
  int index = 1;                        // touches: the touch index
  int tapCount = 1;                     // touches: taps in a row
  int key = 0;                          // keys

  // A pointer move to (x, y).
  static InputEvent pointerMove(double x, double y) {
    InputEvent e;
    e.type = Type::PointerMove;
    e.x = x;
    e.y = y;
    return e;
  }
  // The left button pressed (down true) or released.
  static InputEvent button(bool down) {
    InputEvent e;
    e.type = down ? Type::ButtonDown : Type::ButtonUp;
    return e;
  }
  // A touch of the phase.
  static InputEvent touch(TouchPhase phase, int index, double x, double y, int tapCount = 1) {
    InputEvent e;
    e.type = Type::Touch;
    e.phase = phase;
    e.index = index;
    e.x = x;
    e.y = y;
    e.tapCount = tapCount;
    return e;
  }
  // A key pressed or released.
  static InputEvent keyEvent(int key, bool down) {
    InputEvent e;
    e.type = down ? Type::KeyDown : Type::KeyUp;
    e.key = key;
    return e;
  }
  // The window shown again (restored) or hidden (minimised): the desktop's resume and suspend.
  static InputEvent window(bool shown) {
    InputEvent e;
    e.type = shown ? Type::WindowShown : Type::WindowHidden;
    return e;
  }
};

}  // namespace engine
