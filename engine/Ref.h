// Reference counting for engine objects, and the release pool that the engine drains after each frame.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

/// A reference-counted object. A new object holds one reference, owned by whoever made it.
class Ref {
public:
    virtual ~Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;

    /// Adds one reference.
    void retain();
    /// Drops one reference; the object is deleted when none is left.
    void release();
    /// Hands the caller's reference to the engine's release pool, which drops it after the frame.
    Ref* autorelease();
    /// The number of references held now.
    unsigned getReferenceCount() const { return references_; }

protected:
    Ref() = default;

private:
    unsigned references_ = 1;
};

/// Objects whose reference is dropped at the end of the current frame.
class ReleasePool {
public:
    ReleasePool() = default;
    ReleasePool(const ReleasePool&) = delete;
    ReleasePool& operator=(const ReleasePool&) = delete;
    ~ReleasePool();

    /// Takes over one reference of `object`.
    void add(Ref* object);
    /// Drops every reference held, including those added while draining.
    void drain();
    /// The number of references waiting to be dropped.
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

/// Retains an object for the lifetime of a scope, so that it survives being removed meanwhile.
template <class T>
class RetainScope {
public:
    explicit RetainScope(T* object) : object_(object) {
        if (object_) object_->retain();
    }
    RetainScope(const RetainScope&) = delete;
    RetainScope& operator=(const RetainScope&) = delete;
    ~RetainScope() {
        if (object_) object_->release();
    }

private:
    T* object_;
};

/// A retained copy of a list of objects, so that a loop over it survives callbacks that remove
/// (or destroy the last other reference to) any of them.
template <class T>
class RetainedList {
public:
    explicit RetainedList(std::vector<T*> objects) : objects_(std::move(objects)) {
        for (T* object : objects_) object->retain();
    }
    RetainedList(const RetainedList&) = delete;
    RetainedList& operator=(const RetainedList&) = delete;
    ~RetainedList() {
        for (T* object : objects_) object->release();
    }
    /// The objects in the order given.
    auto begin() const { return objects_.begin(); }
    auto end() const { return objects_.end(); }

private:
    std::vector<T*> objects_;
};

namespace detail {
/// Hands a new object to the release pool when its set-up succeeded, else destroys it.
template <class T>
T* adopt(T* object, bool ready) {
    if (!ready) {
        object->release();
        return nullptr;
    }
    object->autorelease();
    return object;
}
}  // namespace detail

/// Makes an object, runs its set-up `init(args...)` and hands it to the release pool; on a failed
/// set-up the object is destroyed and null returned.
template <class T, class... Args>
T* make(Args&&... args) {
    T* object = new T();
    return detail::adopt(object, object->init(std::forward<Args>(args)...));
}

/// Like make(), for a set-up with its own name: `makeWith(&Block::initWithFileName, name)` makes a
/// Block, runs that set-up and hands it to the release pool, or destroys it and answers null.
template <class T, class... Params, class... Args>
T* makeWith(bool (T::*init)(Params...), Args&&... args) {
    T* object = new T();
    return detail::adopt(object, (object->*init)(std::forward<Args>(args)...));
}

}  // namespace engine
