/*
 * Runs the engine's part of a frame over process-wide queues of weak references. Components enter
 * through the awake and start queues, move to the update lists once started, and leave when dead,
 * destroyed or without an override. Nodes marked for destruction wait for Flush, so they stay
 * valid through the earlier phases. Hooks may add to the queues while they are being worked
 * through, which is why the loops use indexes, swapped batches or copies.
 */
#include "engine/core/Frame.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

struct State {
    std::vector<Weak<Component>> awakeQueue;
    std::vector<Weak<Component>> startQueue;
    std::vector<Weak<Component>> updaters;
    std::vector<Weak<Component>> lateUpdaters;
    std::vector<Weak<Node>> destroyQueue;
    std::vector<Frame::Ticker> tickers;
    int buildDepth = 0;
    bool paused = false;
};

State& state() {
    static State s;
    return s;
}

void FlushAwakes() {
    State& s = state();
    // Hooks may queue more (they run outside the scope, so only when nested scopes end).
    for (size_t i = 0; i < s.awakeQueue.size(); ++i) {
        // Fetched by index because a hook may grow the vector. If a hook opens and closes its own
        // BuildScope, the nested flush handles the remaining entries and clears the queue, which
        // ends this loop too.
        Component* c = s.awakeQueue[i].get();
        if (!c || c->awoken() || c->destroyed() || !c->node().activeInHierarchy()) continue;
        c->RunAwake();
        // Awake needs only an active node; OnEnable also needs the component itself to be enabled,
        // and Awake may have changed that.
        if (c->isActiveAndEnabled()) c->RunEnableChange(true);
    }
    s.awakeQueue.clear();
}

void RunDestroyHooks(Node& node) {
    // Children get their destroy hooks before their parent, while the whole subtree still exists.
    for (size_t i = 0; i < node.childCount(); ++i) RunDestroyHooks(node.child(i));
    for (const auto& c : node.components()) c->RunDestroy();
}

void PauseTree(Node& node, bool paused) {
    for (size_t i = 0; i < node.components().size(); ++i) {
        Component& c = *node.components()[i];
        if (c.awoken() && !c.destroyed()) c.OnApplicationPause(paused);
    }
    for (size_t i = 0; i < node.childCount(); ++i) PauseTree(node.child(i), paused);
}

// One component's exception must not keep the others from their call this frame: the first
// is thrown again once every component had its turn (later ones are logged).
class FirstFailure {
  public:
    template <class F>
    void Run(F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Keep(e.what());
        } catch (...) {
            Keep("unknown exception");
        }
    }
    void Rethrow() {
        // The stored error is emptied before the throw, so it is raised once.
        if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
    }

  private:
    void Keep(const char* what) {
        if (error_)
            Log::Error(std::string("Another exception in the same frame: ") + what);
        else
            error_ = std::current_exception();
    }
    std::exception_ptr error_;
};

template <class Fn>
void RunList(std::vector<Weak<Component>>& list, Fn call, bool (Component::*skips)() const) {
    // The count is fixed here, so entries appended during the walk wait for the next one.
    const size_t count = list.size();
    FirstFailure failure;
    for (size_t i = 0; i < count; ++i) {
        Component* c = list[i].get();
        if (c && !(c->*skips)() && c->isActiveAndEnabled() && !c->destroyed())
            failure.Run([&] { call(*c); });
    }
    // Removal waits until the walk is over to keep the indexes valid. Disabled components stay
    // listed, so they resume without being queued again.
    std::erase_if(list, [skips](const Weak<Component>& w) {
        Component* c = w.get();
        return !c || (c->*skips)() || c->destroyed();
    });
    failure.Rethrow();
}

}  // namespace

Frame::BuildScope::BuildScope() {
    ++state().buildDepth;
}

Frame::BuildScope::~BuildScope() {
    // Only the outermost scope flushes: with one scope nested in another the depth goes 1, 2, 1,
    // 0, and the hooks run at 0.
    if (--state().buildDepth == 0) FlushAwakes();
}

bool Frame::building() {
    return state().buildDepth > 0;
}

void Frame::QueueAwake(Component& c) {
    state().awakeQueue.emplace_back(c);
}
void Frame::QueueStart(Component& c) {
    state().startQueue.emplace_back(c);
}
void Frame::QueueDestroy(Node& n) {
    state().destroyQueue.emplace_back(n);
}

void Frame::ForgetComponent(const Component&) {
    // Lists hold weak references; dead entries drop out on their next walk.
}

void Frame::Begin(float unscaledSeconds) {
    Time::Step(unscaledSeconds);
}

void Frame::Update() {
    State& s = state();
    // Starts first; a Start that adds components starts those too, before any Update.
    FirstFailure failure;
    while (!s.startQueue.empty()) {
        std::vector<Weak<Component>> batch;
        // The swap leaves an empty queue for components that these Starts create; the outer loop
        // then takes those as the next batch.
        batch.swap(s.startQueue);
        for (auto& w : batch) {
            Component* c = w.get();
            // A component disabled while waiting is dropped here; RunEnableChange queues it again
            // when it is next enabled.
            if (!c || c->started() || c->destroyed() || !c->isActiveAndEnabled()) continue;
            failure.Run([c] { c->RunStart(); });
            // Added even if Start threw, because started_ is already set and it would not get here
            // again. The started check above also keeps it from being listed twice.
            s.updaters.emplace_back(*c);
            s.lateUpdaters.emplace_back(*c);
        }
    }
    // Wrapped so that an exception from a Start stays the one thrown, with a later one from Update
    // logged.
    failure.Run([&s] {
        RunList(
            s.updaters, [](Component& c) { c.Update(); }, &Component::skipsUpdate);
    });
    failure.Rethrow();
}

void Frame::RunRoutines() {
    Scheduler::Tick();
    // A copy, since a ticker may register another; the new one first runs next frame.
    const auto tickers = state().tickers;
    for (Ticker t : tickers) t();
}

void Frame::LateUpdate() {
    RunList(
        state().lateUpdaters, [](Component& c) { c.LateUpdate(); }, &Component::skipsLateUpdate);
}

void Frame::EndOfFrame() {
    Scheduler::TickEndOfFrame();
}

void Frame::Flush() {
    State& s = state();
    // Destroy hooks may queue further nodes; these are destroyed in the same Flush.
    while (!s.destroyQueue.empty()) {
        std::vector<Weak<Node>> batch;
        batch.swap(s.destroyQueue);
        for (auto& w : batch) {
            Node* n = w.get();
            if (!n) continue;
            RunDestroyHooks(*n);
            // Looked up again because the hooks may already have deleted the node.
            if (Node* again = w.get()) {
                std::unique_ptr<Node> owned = again->DetachFromParent();
                owned.reset();
            }
        }
    }
    if (SceneManager::instance) SceneManager::instance->ApplyPendingLoad();
}

void Frame::Step(float unscaledSeconds) {
    Begin(unscaledSeconds);
    Update();
    RunRoutines();
    LateUpdate();
    EndOfFrame();
    Flush();
}

void Frame::Steps(int count, float unscaledSeconds) {
    for (int i = 0; i < count; ++i) Step(unscaledSeconds);
}

void Frame::AddTicker(Ticker ticker) {
    auto& t = state().tickers;
    if (std::find(t.begin(), t.end(), ticker) == t.end()) t.push_back(ticker);
}

void Frame::SetApplicationPaused(bool paused) {
    State& s = state();
    if (s.paused == paused) return;
    s.paused = paused;
    SceneManager* sm = SceneManager::instance;
    if (!sm) return;
    // Roots are collected as weak references first, since a pause hook may add or destroy roots
    // during the walk.
    std::vector<Weak<Node>> roots;
    if (sm->activeScene())
        for (const auto& r : sm->activeScene()->roots()) roots.emplace_back(*r);
    for (const auto& r : sm->persistentScene().roots()) roots.emplace_back(*r);
    for (auto& w : roots)
        if (Node* n = w.get()) PauseTree(*n, paused);
}

bool Frame::applicationPaused() {
    return state().paused;
}

std::size_t Frame::updatingCount() {
    return state().updaters.size();
}

void Frame::Reset() {
    State& s = state();
    const auto tickers = s.tickers;
    // This also zeroes the build depth and the pause flag, so it must not run inside a BuildScope.
    // Tickers are carried over.
    s = State{};
    s.tickers = tickers;
}

}  // namespace engine
