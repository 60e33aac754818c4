#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <list>
#include <vector>

namespace Brontal {

/// Walks a container in either direction, starting at its first element. Changing the container makes it invalid.
template <typename Storage>
class TIterator {
public:
    using Element = typename Storage::value_type;

    explicit TIterator(const Storage& elements) : elements(elements), position(elements.begin()) {}

    /// True beyond either end, where `current` is a default element.
    bool done() const { return position == elements.end(); }
    Element current() const { return done() ? Element{} : *position; }

    void first() { position = elements.begin(); }
    void last() { position = elements.empty() ? elements.end() : std::prev(elements.end()); }
    void next() {
        if (!done()) ++position;
    }
    void previous() {
        if (!done()) position = position == elements.begin() ? elements.end() : std::prev(position);
    }

private:
    const Storage& elements;
    typename Storage::const_iterator position;
};

template <typename T>
using TArrayIterator = TIterator<std::vector<T>>;

/// An ordered collection, mostly of pointers or `IPtr`s, over a standard container. No index can make it fail: one that
/// is out of range yields a null element, or false.
template <typename Storage>
class TContainer {
public:
    using Element = typename Storage::value_type;

    virtual ~TContainer() = default;

    int32_t itemCount() const { return static_cast<int32_t>(elements.size()); }
    bool isEmpty() const { return elements.empty(); }

    /// False when the container may not grow.
    bool add(Element element) { return insert(itemCount(), std::move(element)); }
    template <typename OtherStorage>
    bool addAll(const TContainer<OtherStorage>& other) {
        // By index, and counted beforehand, since `other` may be this container.
        for (int32_t i = 0, count = other.itemCount(); i < count; ++i) {
            if (!add(other.at(i))) return false;
        }
        return true;
    }

    /// Removes the first equal element.
    bool remove(const Element& element) { return removeAt(positionOf(element)); }
    bool removeAt(int32_t index) {
        if (!holds(index)) return false;
        elements.erase(std::next(elements.begin(), index));
        return true;
    }
    void removeAll() { elements.clear(); }

    Element at(int32_t index) const { return holds(index) ? *std::next(begin(), index) : Element{}; }
    Element find(const Element& element) const { return at(positionOf(element)); }
    bool contains(const Element& element) const { return holds(positionOf(element)); }
    int32_t occurrences(const Element& element) const {
        return static_cast<int32_t>(std::count(begin(), end(), element));
    }

    TIterator<Storage> newIterator() const { return TIterator<Storage>(elements); }
    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

protected:
    /// Called before each insertion, which it may refuse.
    virtual bool makeRoom() { return true; }

    bool insert(int32_t index, Element element) {
        if (index < 0 || index > itemCount() || !makeRoom()) return false;
        elements.insert(std::next(elements.begin(), index), std::move(element));
        return true;
    }
    int32_t positionOf(const Element& element) const {
        const auto found = std::find(begin(), end(), element);
        return found == end() ? -1 : static_cast<int32_t>(std::distance(begin(), found));
    }

    Storage elements;

private:
    bool holds(int32_t index) const { return index >= 0 && index < itemCount(); }
};

template <typename T>
using TLinkedList = TContainer<std::list<T>>;

template <typename T>
class TArrayBase : public TContainer<std::vector<T>> {
public:
    /// `index` runs from 0 to the count.
    bool insertAt(int32_t index, T element) { return this->insert(index, std::move(element)); }
    /// -1 when no element is equal.
    int32_t indexOf(const T& element) const { return this->positionOf(element); }
    int32_t capacity() const { return static_cast<int32_t>(this->elements.capacity()); }
};

/// An array that grows by a chosen step when it is full.
template <typename T>
class TArray : public TArrayBase<T> {
public:
    static constexpr int32_t kDefaultGrowth = 10;
    static constexpr int32_t kDoubling = -1;
    static constexpr int32_t kNoGrowth = 0;

    explicit TArray(int32_t growth = kDefaultGrowth) : growth(growth) {}

private:
    bool makeRoom() override {
        const int32_t room = this->capacity();
        if (this->itemCount() < room) return true;
        if (growth == kNoGrowth) return false;
        const int32_t doublingStep = room > 0 ? room : kDefaultGrowth;
        this->elements.reserve(room + (growth > 0 ? growth : doublingStep));
        return true;
    }

    int32_t growth;
};

}  // namespace Brontal
