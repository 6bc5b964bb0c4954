#pragma once

#include "platform/RunError.h"

#include <array>

// Arrays as the records declare them: (0 To Hi), element 0 always present. Every access is
// checked; an index outside the bounds is a run-time error, never undefined behaviour.
template <class T, int Hi>
class Arr {
public:
    static constexpr int size = Hi + 1;

    constexpr T& operator()(int i) { return m_items[index(i)]; }
    constexpr const T& operator()(int i) const { return m_items[index(i)]; }

    constexpr void fill(const T& v) { m_items.fill(v); }
    constexpr T* begin() { return m_items.data(); }
    constexpr T* end() { return m_items.data() + size; }
    constexpr const T* begin() const { return m_items.data(); }
    constexpr const T* end() const { return m_items.data() + size; }
    friend constexpr bool operator==(const Arr&, const Arr&) = default;

private:
    static constexpr int index(int i) {
        if (i < 0 || i > Hi) RunError::subscript(i);
        return i;
    }
    std::array<T, size> m_items{};
};

// (0 To HiA, 0 To HiB), stored with the first index varying fastest, as on disk.
template <class T, int HiA, int HiB>
class Arr2 {
public:
    static constexpr int sizeA = HiA + 1;
    static constexpr int sizeB = HiB + 1;
    static constexpr int size = sizeA * sizeB;

    constexpr T& operator()(int i, int j) { return m_items[index(i, j)]; }
    constexpr const T& operator()(int i, int j) const { return m_items[index(i, j)]; }

    constexpr void fill(const T& v) { m_items.fill(v); }
    constexpr T* begin() { return m_items.data(); }
    constexpr T* end() { return m_items.data() + size; }
    constexpr const T* begin() const { return m_items.data(); }
    constexpr const T* end() const { return m_items.data() + size; }
    friend constexpr bool operator==(const Arr2&, const Arr2&) = default;

private:
    static constexpr int index(int i, int j) {
        if (i < 0 || i > HiA) RunError::subscript(i);
        if (j < 0 || j > HiB) RunError::subscript(j);
        return j * sizeA + i;
    }
    std::array<T, size> m_items{};
};
