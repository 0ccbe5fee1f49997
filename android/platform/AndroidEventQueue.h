#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace harf::android {

// Advert and TTS callbacks arrive on Java threads; the game only runs on its own. Java-side
// callbacks post here and the game thread runs them once a frame (Drain, from the platform's
// per-frame hook), so every engine event is raised on the main thread.
class AndroidEventQueue {
  public:
    static void Post(std::function<void()> task);
    static void Drain();

  private:
    static std::mutex& Mutex();
    static std::vector<std::function<void()>>& Tasks();
};

}  // namespace harf::android
