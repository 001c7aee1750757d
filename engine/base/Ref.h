#pragma once

#include <utility>

namespace engine {

/// A reference-counted object. Main thread only.
///
/// An object that loses its last owner is not destroyed on the spot: it lingers until the tick or event in
/// progress has ended. So a plain pointer is always good for the rest of the tick, and a callback may remove its
/// own node, its parent or its scene and carry on. Hold a RefPtr to keep an object for longer than its parent does.
class Ref {
  public:
    Ref() = default;
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref() = default;

    /// The second half of construction, where virtual calls work. Answering false makes `create` answer null.
    virtual bool init() { return true; }

    int ownerCount() const { return owners_; }

    /// Destroys every object that nobody owns. The runtime calls this between ticks and events.
    static void destroyUnowned();

  private:
    template <class T> friend class RefPtr;
    template <class T, class... Args> friend T* create(Args&&... args);

    void retain() { ++owners_; }
    void release();

    int owners_ = 1; // Whoever constructed it; `create` gives that share up.
    bool lingering_ = false;
};

/// Makes and initialises an object, which lives to the end of the tick unless something takes ownership of it.
template <class T, class... Args> T* create(Args&&... args) {
    T* object = new T(std::forward<Args>(args)...);
    Ref* counted = object;
    counted->release();
    return counted->init() ? object : nullptr;
}

/// Shared ownership of a Ref. Converts to and from a plain pointer.
template <class T> class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(T* object) : object_(object) {
        if (object_) {
            static_cast<Ref*>(object_)->retain();
        }
    }
    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    RefPtr& operator=(RefPtr other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr() {
        if (object_) {
            static_cast<Ref*>(object_)->release();
        }
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    operator T*() const { return object_; }

  private:
    T* object_ = nullptr;
};

} // namespace engine
