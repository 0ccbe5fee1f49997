/*
 * Hands work from any thread to the one that calls Drain, which runs the tasks in the order they
 * were posted.
 */
#include "AndroidEventQueue.h"

#include <utility>

namespace harf::android {

std::mutex& AndroidEventQueue::Mutex() {
    static std::mutex mutex;
    return mutex;
}

std::vector<std::function<void()>>& AndroidEventQueue::Tasks() {
    static std::vector<std::function<void()>> tasks;
    return tasks;
}

void AndroidEventQueue::Post(std::function<void()> task) {
    std::lock_guard lock(Mutex());
    Tasks().push_back(std::move(task));
}

void AndroidEventQueue::Drain() {
    std::vector<std::function<void()>> due;
    {
        std::lock_guard lock(Mutex());
        // The swap empties the shared list under the lock, and the tasks run after it is released.
        // A task may therefore call Post without deadlock; what it posts waits for the next Drain.
        due.swap(Tasks());
    }
    for (auto& task : due) task();
}

}  // namespace harf::android
