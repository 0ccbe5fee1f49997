/*
 * Collects pointer, key, text and wheel events in a queue and folds them, in arrival order, into
 * one snapshot per frame. The Inject methods only append, so the getters see nothing new until
 * BeginFrame runs. Held state and pointer positions carry over from the last snapshot, while the
 * down and up edges, back, text, keys and scroll start empty.
 */
#include "engine/input/Input.h"

#include "engine/platform/Utf8.h"

namespace engine {

Input& Input::Main() {
    static Input input;
    return input;
}

void Input::InjectPointerDown(Vec2 p) {
    queue_.push_back({Queued::Kind::Down, p});
}
void Input::InjectPointerMove(Vec2 p) {
    queue_.push_back({Queued::Kind::Move, p});
}
void Input::InjectPointerUp(Vec2 p) {
    queue_.push_back({Queued::Kind::Up, p});
}
void Input::InjectBack() {
    queue_.push_back({Queued::Kind::Back, {}});
}
void Input::InjectText(const std::string& utf8) {
    queue_.push_back({Queued::Kind::Text, {}, 0, Utf8::Decode(utf8)});
}
void Input::InjectKey(Key key) {
    queue_.push_back({Queued::Kind::Key, {}, 0, {}, key});
}

void Input::InjectScroll(Vec2 at, float steps) {
    queue_.push_back({Queued::Kind::Scroll, at, steps});
}

void Input::BeginFrame() {
    previous_ = current_;
    Snapshot next;
    next.held = previous_.held;
    next.position = previous_.position;
    next.downPosition = previous_.downPosition;
    for (const Queued& e : queue_) {
        switch (e.kind) {
            case Queued::Kind::Down:
                // A repeated Down while held starts no new press and keeps the first downPosition.
                if (!next.held) {
                    next.wentDown = true;
                    next.downPosition = e.position;
                }
                next.held = true;
                next.position = e.position;
                break;
            case Queued::Kind::Move:
                next.position = e.position;
                break;
            case Queued::Kind::Up:
                // Down then Up in one frame leaves both edges true and held false; an Up with
                // nothing held only moves the position.
                if (next.held) next.wentUp = true;
                next.held = false;
                next.position = e.position;
                break;
            case Queued::Kind::Back:
                next.back = true;
                break;
            case Queued::Kind::Text:
                next.text += e.text;
                break;
            case Queued::Kind::Key:
                next.keys.push_back(e.key);
                break;
            case Queued::Kind::Scroll:
                next.scroll += e.steps;
                next.scrollPosition = e.position;
                break;
        }
    }
    queue_.clear();
    current_ = next;
    // The claim lasts one frame, so it has to be set again after each call.
    claimedByUi_ = false;
}

void Input::Reset() {
    queue_.clear();
    current_ = previous_ = Snapshot{};
    claimedByUi_ = false;
}

}  // namespace engine
