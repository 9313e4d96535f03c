#pragma once

#include <cstddef>
#include <utility>

namespace eng {

/// An owning pointer to a reference-counted object: retains what it holds, releases it when
/// it lets go. For "retained" fields; a RefPtr never takes over an existing ownership.
template <class T>
class RefPtr {
  public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* object) : mObject(object) { retainObject(); }
    RefPtr(const RefPtr& other) : mObject(other.mObject) { retainObject(); }
    RefPtr(RefPtr&& other) noexcept : mObject(std::exchange(other.mObject, nullptr)) {}
    ~RefPtr() { releaseObject(); }

    RefPtr& operator=(const RefPtr& other) {
        reset(other.mObject);
        return *this;
    }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) {
            releaseObject();
            mObject = std::exchange(other.mObject, nullptr);
        }
        return *this;
    }
    RefPtr& operator=(T* object) {
        reset(object);
        return *this;
    }

    /// Holds `object` instead; retains the new one before releasing the old, so that
    /// assigning an object to the pointer that already holds it is safe.
    void reset(T* object = nullptr) {
        if (object) {
            object->retain();
        }
        releaseObject();
        mObject = object;
    }

    T* get() const { return mObject; }
    T* operator->() const { return mObject; }
    T& operator*() const { return *mObject; }
    explicit operator bool() const { return mObject != nullptr; }
    operator T*() const { return mObject; }

  private:
    void retainObject() {
        if (mObject) {
            mObject->retain();
        }
    }
    void releaseObject() {
        if (mObject) {
            mObject->release();
        }
    }

    T* mObject = nullptr;
};

} // namespace eng
