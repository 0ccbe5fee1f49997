#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

namespace detail {
struct EventSlotBase {
    bool alive = true;
};
struct EventListBase {
    virtual ~EventListBase() = default;
    virtual void Drop(const EventSlotBase* slot) = 0;
};
}  // namespace detail

// Keeps one listener on an event; removing it (Reset, destruction) is safe at any time,
// also after the event itself is gone. Move-only.
class Subscription {
  public:
    Subscription() = default;
    Subscription(std::weak_ptr<detail::EventListBase> list,
                 std::weak_ptr<detail::EventSlotBase> slot)
        : list_(std::move(list)), slot_(std::move(slot)) {}
    Subscription(Subscription&& o) noexcept = default;
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            list_ = std::move(o.list_);
            slot_ = std::move(o.slot_);
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    // Removes the listener.
    void Reset() {
        if (auto slot = slot_.lock()) {
            slot->alive = false;
            if (auto list = list_.lock()) list->Drop(slot.get());
        }
        list_.reset();
        slot_.reset();
    }
    // Forgets the listener without removing it (it then lives as long as the event).
    void Release() {
        list_.reset();
        slot_.reset();
    }
    bool active() const {
        auto slot = slot_.lock();
        return slot && slot->alive;
    }

  private:
    std::weak_ptr<detail::EventListBase> list_;
    std::weak_ptr<detail::EventSlotBase> slot_;
};

// Multicast callback. Listeners run in the order they were added. A listener added during
// Raise first runs on the next Raise; one removed during Raise is not called after removal.
template <class... Args>
class Event {
  public:
    using Listener = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Keep the Subscription to remove the listener later; dropping it removes the listener.
    [[nodiscard]] Subscription Add(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->fn = std::move(listener);
        list_->slots.push_back(slot);
        return Subscription(list_, slot);
    }
    // Adds a listener that stays for the event's lifetime.
    void AddForever(Listener listener) { Add(std::move(listener)).Release(); }
    void Remove(Subscription& subscription) { subscription.Reset(); }
    void RemoveAll() {
        for (auto& s : list_->slots) s->alive = false;
        list_->slots.clear();
    }

    void Raise(Args... args) const {
        if (list_->slots.empty()) return;
        // A snapshot: the list may change while listeners run.
        const std::vector<std::shared_ptr<Slot>> snapshot = list_->slots;
        for (const auto& slot : snapshot)
            if (slot->alive) slot->fn(args...);
    }
    std::size_t listenerCount() const { return list_->slots.size(); }

  private:
    struct Slot : detail::EventSlotBase {
        Listener fn;
    };
    struct List : detail::EventListBase {
        std::vector<std::shared_ptr<Slot>> slots;
        void Drop(const detail::EventSlotBase* slot) override {
            std::erase_if(slots, [slot](const auto& s) { return s.get() == slot; });
        }
    };
    std::shared_ptr<List> list_ = std::make_shared<List>();
};

}  // namespace engine
