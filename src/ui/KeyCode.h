#pragma once

// Keys a scene button can answer to. The engine reads only the back key (Escape on the
// keyboard, Back on Android).
enum class KeyCode { Escape };

class SceneKeys {
  public:
    // The key went down in this frame.
    static bool GetKeyDown(KeyCode key);
    // It went down and no dialog is showing: a dialog answers its own keys.
    static bool PressedForScene(KeyCode key);
};
