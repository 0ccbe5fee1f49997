#pragma once

#include <memory>

namespace engine {

// Liveness token of an engine object: weak references see it expire when the object dies.
class LifeToken {
  public:
    std::weak_ptr<void> Watch() const { return token_; }

  private:
    std::shared_ptr<void> token_ = std::make_shared<char>(0);
};

// A non-owning reference that reads as null once its object is destroyed. Tweens, timers and
// callbacks hold these, so a destroyed node never runs code.
template <class T>
class Weak {
  public:
    Weak() = default;
    Weak(T& object) : ptr_(&object), life_(object.lifeToken().Watch()) {}
    Weak(T* object)
        : ptr_(object), life_(object ? object->lifeToken().Watch() : std::weak_ptr<void>()) {}

    T* get() const { return life_.expired() ? nullptr : ptr_; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return life_.expired(); }
    // Same object, alive or not (for lookups that must not dereference).
    bool Is(const T* object) const { return ptr_ == object; }

  private:
    T* ptr_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace engine
