#pragma once

#include <concepts>
#include <utility>

namespace FrameKit {

/// Owns one reference to a FrameKit object of either build. [ui]
///
/// Whoever calls out while an object must stay alive holds one of these: any call that reaches the host can come back
/// with the editor closed.
template <typename T>
class Ref {
public:
    Ref() = default;
    /// Takes a reference of its own.
    explicit Ref(T* shared) : object(shared) {
        if (object) object->addReference();
    }
    /// Takes over the reference that the caller has.
    static Ref adopt(T* owned) {
        Ref ref;
        ref.object = owned;
        return ref;
    }

    Ref(const Ref& other) : Ref(other.object) {}
    Ref(Ref&& other) noexcept : object(other.detach()) {}
    template <std::derived_from<T> Derived>
    Ref(Ref<Derived>&& other) noexcept : object(other.detach()) {}
    Ref& operator=(Ref other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~Ref() { reset(); }

    void reset() {
        // Each build has its own word for letting go, and names it in an overload of this function.
        if (T* old = detach()) releaseReference(*old);
    }
    /// Hands the reference to the caller.
    T* detach() { return std::exchange(object, nullptr); }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }

private:
    T* object = nullptr;
};

template <typename T, typename... Arguments>
Ref<T> makeRef(Arguments&&... arguments) {
    return Ref<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace FrameKit
