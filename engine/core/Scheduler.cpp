/*
 * Runs delayed callbacks and coroutines on behalf of components, from Tick and from a separate
 * pass for end-of-frame waits. Tasks and routines live in one shared state. Callbacks may
 * schedule, cancel or start more work in the middle of a walk, so finished entries are just marked
 * then, and Compact erases them once the outermost walk is over. Entries also hold a weak
 * reference to their component, and Tick drops those whose component is gone.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

// Clock comparisons forgive float steps that add up a hair short of the target.
constexpr double kSlack = 1e-6;

// owner serves for comparing addresses, while ownerRef tells whether the component still exists.
// due is measured on the clock that realtime selects.
struct Task {
    Scheduler::TaskId id;
    const Component* owner;
    Weak<Component> ownerRef;
    double due;
    bool realtime;
    bool invoke;
    std::int64_t frame;
    std::function<void()> fn;
    bool done = false;
};

// root is the outermost coroutine; the ones it awaits hang from it through promise().child. An
// empty root means nothing is left to destroy. running is set while the coroutine is on the call
// stack, when its frame must not be destroyed.
struct RoutineEntry {
    const Component* owner;
    Weak<Component> ownerRef;
    Routine::Handle root;
    bool cancelled = false;
    bool running = false;
};

struct State {
    std::vector<Task> tasks;
    // Held by pointer, so a reference to an entry stays valid when a running routine starts
    // another and the vector grows.
    std::vector<std::unique_ptr<RoutineEntry>> routines;
    Scheduler::TaskId nextId = 1;
    int tickDepth = 0;  // > 0 while entries are being walked: erase later
};

State& state() {
    static State s;
    return s;
}

// Innermost goes first, since a child may refer to objects in its parent's frame. The handles are
// collected beforehand because each link is lost with the frame that holds it.
void DestroyChain(Routine::Handle root) {
    std::vector<Routine::Handle> chain;
    for (Routine::Handle h = root; h; h = h.promise().child) chain.push_back(h);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) it->destroy();
}

Routine::Handle Leaf(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

// Links point downwards only, so the parent is found by walking from the root. The result is empty
// when leaf is the root itself.
Routine::Handle ParentOf(Routine::Handle root, Routine::Handle leaf) {
    for (Routine::Handle h = root; h; h = h.promise().child)
        if (h.promise().child == leaf) return h;
    return {};
}

void Finish(RoutineEntry& e) {
    if (e.root) DestroyChain(e.root);
    e.root = {};
}

// Resumes the innermost routine of e, and its parents as children finish.
void Resume(RoutineEntry& e) {
    e.running = true;
    Routine::Handle leaf = Leaf(e.root);
    // The old wait is cleared so that what is read later is the one recorded at the next
    // suspension.
    leaf.promise().wait = {};
    leaf.resume();
    // A finished leaf passes control to its parent within this call, so several levels ending
    // together unwind in one frame. The loop stops when a routine suspends, fails or ends at the
    // root.
    while (!e.cancelled) {
        if (leaf.promise().error) {
            try {
                std::rethrow_exception(leaf.promise().error);
            } catch (const std::exception& ex) {
                Log::Error(std::string("Routine failed: ") + ex.what());
            } catch (...) {
                Log::Error("Routine failed");
            }
            // A failure cancels the whole entry: parents waiting on this routine are destroyed
            // without being resumed.
            e.cancelled = true;
            break;
        }
        if (!leaf.done()) break;
        if (leaf == e.root) {
            e.cancelled = true;
            break;
        }
        Routine::Handle parent = ParentOf(e.root, leaf);
        // Unlinked before it is destroyed, so Leaf and DestroyChain cannot follow the link to a
        // freed frame.
        parent.promise().child = {};
        leaf.destroy();
        leaf = parent;
        leaf.promise().wait = {};
        leaf.resume();
    }
    e.running = false;
    // A routine may have been stopped from inside its own body, so destruction waits until control
    // has left it.
    if (e.cancelled) Finish(e);
}

bool Ready(const RoutineWait& w, std::int64_t frame, double now, double realNow) {
    // A wait does not end here in the frame it began: a wait of 0 seconds begun in frame 10
    // resumes in frame 11 at the earliest. A blank wait is the exception.
    if (w.frame >= frame) return w.kind == RoutineWait::Kind::None;
    switch (w.kind) {
        case RoutineWait::Kind::None:
        case RoutineWait::Kind::NextFrame:
            return true;
        case RoutineWait::Kind::GameSeconds:
            // With the slack, a target of 0.3 counts as reached at 0.2999995.
            return now + kSlack >= w.until;
        case RoutineWait::Kind::RealSeconds:
            return realNow + kSlack >= w.until;
        case RoutineWait::Kind::Until:
            return !w.predicate || w.predicate();
        // End-of-frame waits are left to TickEndOfFrame.
        default:
            return false;
    }
}

void Compact() {
    State& s = state();
    // Erasing during a walk would shift the indexes it uses, so a cancel made inside a callback
    // leaves its entry marked for the outer call to remove.
    if (s.tickDepth > 0) return;
    std::erase_if(s.tasks, [](const Task& t) { return t.done; });
    std::erase_if(s.routines, [](const auto& e) { return !e->root && !e->running; });
}

Scheduler::TaskId Add(Component& owner, float delay, std::function<void()> task, bool realtime,
                      bool invoke) {
    State& s = state();
    const double now = realtime ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    const Scheduler::TaskId id = s.nextId++;
    // At clock 4.0 a delay of 1.5 is due at 5.5. A negative delay counts as 0 but still waits for
    // a later frame, because Tick skips tasks added in the current one.
    s.tasks.push_back(Task{id, &owner, Weak<Component>(owner), now + std::max(delay, 0.0f),
                           realtime, invoke, Time::frameCount(), std::move(task)});
    return id;
}

}  // namespace

Scheduler::TaskId Scheduler::Schedule(Component& owner, float delay, std::function<void()> task) {
    return Add(owner, delay, std::move(task), false, false);
}

Scheduler::TaskId Scheduler::ScheduleRealtime(Component& owner, float delay,
                                              std::function<void()> task) {
    return Add(owner, delay, std::move(task), true, false);
}

Scheduler::TaskId Scheduler::ScheduleInvoke(Component& owner, float delay,
                                            std::function<void()> task) {
    return Add(owner, delay, std::move(task), false, true);
}

void Scheduler::Cancel(TaskId id) {
    for (Task& t : state().tasks)
        if (t.id == id && !t.done) {
            t.done = true;
            // Dropping the callback releases its captures now, even if the entry has to stay until
            // a walk ends.
            t.fn = nullptr;
        }
    Compact();
}

bool Scheduler::IsPending(TaskId id) {
    for (const Task& t : state().tasks)
        if (t.id == id) return !t.done;
    return false;
}

void Scheduler::CancelTasks(const Component& owner, bool invokeOnly) {
    for (Task& t : state().tasks)
        if (t.owner == &owner && !t.done && (!invokeOnly || t.invoke)) {
            t.done = true;
            t.fn = nullptr;
        }
    Compact();
}

bool Scheduler::HasTasks(const Component& owner, bool invokeOnly) {
    for (const Task& t : state().tasks)
        if (t.owner == &owner && !t.done && (!invokeOnly || t.invoke)) return true;
    return false;
}

void Scheduler::StartRoutine(Component& owner, Routine routine) {
    if (!routine.valid()) return;
    State& s = state();
    auto entry = std::make_unique<RoutineEntry>();
    entry->owner = &owner;
    entry->ownerRef = Weak<Component>(owner);
    entry->root = routine.Release();
    RoutineEntry& e = *entry;
    s.routines.push_back(std::move(entry));
    // The routine runs here up to its first wait. The raised depth holds back any Compact it
    // triggers, so the entry behind e stays in the list until Resume returns.
    ++s.tickDepth;
    Resume(e);
    --s.tickDepth;
    Compact();
}

void Scheduler::StopRoutines(const Component& owner) {
    for (auto& e : state().routines)
        if (e->owner == &owner && e->root && !e->cancelled) {
            e->cancelled = true;
            // A routine that stops itself is destroyed once it has suspended.
            if (!e->running) Finish(*e);
        }
    Compact();
}

std::size_t Scheduler::routineCount(const Component& owner) {
    std::size_t n = 0;
    for (const auto& e : state().routines)
        if (e->owner == &owner && e->root && !e->cancelled) ++n;
    return n;
}

void Scheduler::Tick() {
    State& s = state();
    const std::int64_t frame = Time::frameCount();
    // Clocks are read once, so all entries in this tick are judged against the same time.
    const double now = Time::timeAsDouble(), realNow = Time::unscaledTimeAsDouble();
    ++s.tickDepth;
    // The count is fixed before the walk, so tasks added by callbacks wait for a later frame.
    const size_t taskCount = s.tasks.size();
    for (size_t i = 0; i < taskCount; ++i) {
        Task& t = s.tasks[i];
        if (t.done || t.frame >= frame) continue;
        if (!t.ownerRef) {
            t.done = true;
            continue;
        }
        if ((t.realtime ? realNow : now) + kSlack < t.due) continue;
        // Marked before the call, so IsPending is already false inside the callback and cancelling
        // its own id does nothing.
        t.done = true;
        std::function<void()> fn = std::move(t.fn);  // t may move when fn schedules more
        if (fn) fn();
    }
    // Counted after the tasks have run, so routines they started are included; a wait begun in
    // this frame still holds them back in Ready.
    const size_t routineCount = s.routines.size();
    for (size_t i = 0; i < routineCount; ++i) {
        RoutineEntry& e = *s.routines[i];
        if (!e.root || e.cancelled || e.running) continue;
        if (!e.ownerRef) {
            e.cancelled = true;
            Finish(e);
            continue;
        }
        if (Ready(Leaf(e.root).promise().wait, frame, now, realNow)) Resume(e);
    }
    --s.tickDepth;
    Compact();
}

void Scheduler::TickEndOfFrame() {
    State& s = state();
    const std::int64_t frame = Time::frameCount();
    ++s.tickDepth;
    const size_t routineCount = s.routines.size();
    for (size_t i = 0; i < routineCount; ++i) {
        RoutineEntry& e = *s.routines[i];
        if (!e.root || e.cancelled || e.running) continue;
        const RoutineWait& w = Leaf(e.root).promise().wait;
        // Unlike Ready, this accepts a wait begun in the current frame. A routine that loops on
        // EndOfFrame still resumes once per pass, since each entry is visited once.
        if (w.kind == RoutineWait::Kind::EndOfFrame && w.frame <= frame) Resume(e);
    }
    --s.tickDepth;
    Compact();
}

std::size_t Scheduler::pendingTaskCount() {
    return std::count_if(state().tasks.begin(), state().tasks.end(),
                         [](const Task& t) { return !t.done; });
}

std::size_t Scheduler::runningRoutineCount() {
    return std::count_if(state().routines.begin(), state().routines.end(),
                         [](const auto& e) { return e->root && !e->cancelled; });
}

// nextId is not reset, so an id from before the clear does not match a later task.
void Scheduler::Clear() {
    State& s = state();
    for (auto& e : s.routines) {
        e->cancelled = true;
        // A running routine is only marked here, and Resume destroys it when control returns.
        if (!e->running) Finish(*e);
    }
    for (Task& t : s.tasks) {
        t.done = true;
        t.fn = nullptr;
    }
    Compact();
}

}  // namespace engine
