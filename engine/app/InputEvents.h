/*
 * Adapts the event interface a backend calls to an Input: each override passes its arguments on at
 * once and unchanged, with nothing stored or filtered in between. Only a reference is held, so the
 * Input must outlive this object.
 */
#pragma once

#include "engine/input/Input.h"
#include "engine/render/EventSink.h"

namespace engine {

// The backend's events into an input's queue.
class InputEvents final : public EventSink {
  public:
    explicit InputEvents(Input& input) : input_(input) {}
    void InjectPointerDown(Vec2 screen) override { input_.InjectPointerDown(screen); }
    void InjectPointerMove(Vec2 screen) override { input_.InjectPointerMove(screen); }
    void InjectPointerUp(Vec2 screen) override { input_.InjectPointerUp(screen); }
    void InjectBack() override { input_.InjectBack(); }
    void InjectText(const std::string& utf8) override { input_.InjectText(utf8); }
    void InjectKey(Key key) override { input_.InjectKey(key); }
    void InjectScroll(Vec2 at, float steps) override { input_.InjectScroll(at, steps); }

  private:
    Input& input_;
};

}  // namespace engine
