#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

/// Distinct, non-null pointers in the order of their adding. It owns nothing: an element is deleted only by a removal
/// that is asked to.
template <typename T>
class JTemplateObjectCollection {
public:
    static constexpr uint32_t kNotFound = 0xFFFFFFFF;

    /// False, with nothing changed, for null or an element that is already there.
    bool add(T* element) {
        if (!element || contains(element)) return false;
        elements.push_back(element);
        return true;
    }

    /// False, with nothing deleted, for an element that is not there.
    bool remove(T* element, bool deleteIt) {
        if (std::erase(elements, element) == 0) return false;
        if (deleteIt) std::default_delete<T>()(element);
        return true;
    }

    /// The last added goes first.
    void removeAll(bool deleteThem) {
        while (!elements.empty()) remove(elements.back(), deleteThem);
    }

    int32_t count() const { return static_cast<int32_t>(elements.size()); }
    bool contains(const T* element) const { return indexOf(element) != kNotFound; }
    uint32_t indexOf(const T* element) const {
        const auto found = std::find(begin(), end(), element);
        return found == end() ? kNotFound : static_cast<uint32_t>(found - begin());
    }

    /// `index` must be below the count.
    T* at(uint32_t index) { return elements[index]; }
    T* atConst(uint32_t index) const { return elements[index]; }
    /// Null when `index` is out of range.
    T* getAt(int32_t index) const { return index >= 0 && index < count() ? elements[index] : nullptr; }

    auto begin() const { return elements.begin(); }
    auto end() const { return elements.end(); }

private:
    std::vector<T*> elements;
};

template <typename T>
class JTemplatePaneCollection : public JTemplateObjectCollection<T> {
public:
    /// The first pane with the tag at or after position `from`, or null.
    T* findByTag(int32_t tag, int32_t from = 0) const {
        for (int32_t index = from; T* pane = this->getAt(index); ++index) {
            if (pane->getTag() == tag) return pane;
        }
        return nullptr;
    }
};

template <typename T>
class JTemplateBitmapCollection : public JTemplateObjectCollection<T> {
public:
    /// Letter case counts. Null when there is none.
    T* findByName(std::string_view name) const {
        for (T* bitmap : *this) {
            if (name == bitmap->getName()) return bitmap;
        }
        return nullptr;
    }
};
