#pragma once

#include <concepts>
#include <utility>

#include "bindings/vst3/interface/FUnknown.h"

namespace Brontal {

/// Owns one reference to an object of either side.
///
/// The pointer changes before the old object is released, so a destructor that calls back finds the new state.
template <typename T>
class IPtr {
public:
    constexpr IPtr() = default;
    /// Takes a reference of its own.
    explicit IPtr(T* shared) : object(shared) {
        if (object) object->addRef();
    }
    /// Takes over the reference that the caller has.
    static IPtr adopt(T* owned) {
        IPtr pointer;
        pointer.object = owned;
        return pointer;
    }

    IPtr(const IPtr& other) : IPtr(other.object) {}
    template <std::derived_from<T> Derived>
    IPtr(IPtr<Derived>&& other) noexcept : object(other.detach()) {}
    IPtr(IPtr&& other) noexcept : object(other.detach()) {}
    IPtr& operator=(IPtr other) noexcept {
        std::swap(object, other.object);
        return *this;
    }
    ~IPtr() { reset(); }

    void reset() {
        if (T* old = detach()) old->release();
    }
    /// Hands the reference to the caller.
    T* detach() { return std::exchange(object, nullptr); }

    T* get() const { return object; }
    T* operator->() const { return object; }
    T& operator*() const { return *object; }
    explicit operator bool() const { return object != nullptr; }
    bool operator==(const IPtr&) const = default;

private:
    T* object = nullptr;
};

template <typename T, typename... Arguments>
IPtr<T> makeObject(Arguments&&... arguments) {
    return IPtr<T>::adopt(new T(std::forward<Arguments>(arguments)...));
}

/// Null when `object` is null or lacks the interface.
template <typename Interface, typename Object>
IPtr<Interface> query(Object* object) {
    void* found = nullptr;
    if (!object || object->queryInterface(Interface::kId, &found) != kResultOk) return {};
    return IPtr<Interface>::adopt(static_cast<Interface*>(found));
}

/// The other end of `query`: when `interfaceId` names `Interface`, stores `self` with a new reference and answers true.
template <typename Interface>
bool offer(Interface* self, const TUID& interfaceId, void** object) {
    if (interfaceId != Interface::kId) return false;
    self->addRef();
    *object = self;
    return true;
}

}  // namespace Brontal
