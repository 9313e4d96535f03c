#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace eng {

/// An allocator that leaves the elements a container grows by uninitialised instead of zeroing
/// them: a decoder writes every pixel, so zeroing a picture first is a wasted pass over it.
template <class T>
struct DefaultInitAllocator : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = DefaultInitAllocator<U>;
    };

    DefaultInitAllocator() = default;
    template <class U>
    DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

    template <class U>
    void construct(U* at) noexcept {
        ::new (static_cast<void*>(at)) U;
    }
    template <class U, class... Args>
    void construct(U* at, Args&&... args) {
        ::new (static_cast<void*>(at)) U(std::forward<Args>(args)...);
    }
};

/// The bytes of a decoded picture.
using PixelBuffer = std::vector<unsigned char, DefaultInitAllocator<unsigned char>>;

} // namespace eng
