#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {

// Named states with durations, moved between by triggers. A state may go on to another state
// by itself when its time is up (an opening animation returning to "Idle"). What a state shows
// is given by its sample callback (normalised time 0..1), called every step while it plays.
// Only layer 0 exists.
class Animator : public Component {
  public:
    struct State {
        std::string name;
        float duration = 0;
        std::string next;  // entered when the duration is over; empty: the state holds
        std::function<void(float normalizedTime)> sample;
    };

    Animator();
    ~Animator() override;

    // The first state added is the default state, entered on Awake.
    State& AddState(std::string name, float duration, std::string next = {});
    // from empty: from any state.
    void AddTransition(std::string from, std::string trigger, std::string to);
    bool HasState(std::string_view name) const;
    float StateDuration(std::string_view name) const;

    // Set until a transition from the current state consumes it (or ResetTrigger).
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    // Jumps to the state at its start (layer must be 0); unknown names are logged.
    void Play(std::string_view state, int layer = 0);

    const std::string& currentStateName(int layer = 0) const;
    bool IsInState(std::string_view name, int layer = 0) const;
    float normalizedTime() const;
    float speed() const { return speed_; }
    void SetSpeed(float s) { speed_ = s; }
    // Animate in real time, ignoring the time scale.
    void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

    Event<const std::string&> stateEntered;

    void Awake() override;
    std::string TypeName() const override { return "Animator"; }
    void Describe(nlohmann::json& out) const override;

    // The frame's animator step.
    static void TickAll();
    void Advance(float dt);

  private:
    struct Transition {
        std::string from, trigger, to;
    };
    State* FindState(std::string_view name);
    const State* FindState(std::string_view name) const;
    void Enter(const State& state);
    bool ConsumeTriggers();

    std::vector<State> states_;
    std::vector<Transition> transitions_;
    std::set<std::string, std::less<>> triggers_;
    std::string current_;
    float stateTime_ = 0;
    float speed_ = 1;
    bool unscaled_ = false;
};

}  // namespace engine
