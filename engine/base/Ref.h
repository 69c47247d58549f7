// Intrusive reference counting with a per-frame autorelease pool.
//
// Objects are born with one reference. `create()` factories hand them back autoreleased: the
// pool drops that reference at the end of the frame unless something (a parent node, an action,
// a sequence) retained the object in the meantime.
#pragma once
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    void retain() { ++refCount_; }
    void release();
    /// Hands the creator's reference to the current frame's pool.
    Ref* autorelease();
    uint32_t getReferenceCount() const { return refCount_; }

protected:
    Ref() = default;
    virtual ~Ref() = default;

private:
    uint32_t refCount_ = 1;
};

/// The pool that `autorelease` fills; the director drains it once per frame.
class AutoreleasePool {
public:
    static AutoreleasePool& instance();
    void add(Ref* object) { objects_.push_back(object); }
    /// Releases every object added so far (objects added while draining wait for the next drain).
    void drain();
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
};

/// An owning smart pointer for engine objects held outside the scene graph.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) { if (p_) p_->retain(); }  // NOLINT: implicit on purpose
    RefPtr(const RefPtr& o) : RefPtr(o.p_) {}
    RefPtr(RefPtr&& o) noexcept : p_(std::exchange(o.p_, nullptr)) {}
    ~RefPtr() { if (p_) p_->release(); }
    RefPtr& operator=(RefPtr o) { std::swap(p_, o.p_); return *this; }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    T& operator*() const { return *p_; }
    explicit operator bool() const { return p_ != nullptr; }
    operator T*() const { return p_; }  // NOLINT
    void reset() { RefPtr().swap(*this); }
    void swap(RefPtr& o) noexcept { std::swap(p_, o.p_); }

private:
    T* p_ = nullptr;
};

}  // namespace engine
