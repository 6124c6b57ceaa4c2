#pragma once

#include "framework/scope.h"

#include <algorithm>
#include <new>

namespace zuvo
{

// A growable array of pointers or handles on a Windows heap. It does not own what they point at.
template <class T> class CHeapArray : NonCopyable
{
    static_assert(std::is_pointer_v<T>);

public:
    static constexpr int End = -1;

    explicit CHeapArray(int expectedCount = 0, HANDLE heap = nullptr) : m_heap(heap ? heap : GetProcessHeap())
    {
        if (!Reallocate(AllocSize(expectedCount, true)))
            throw std::bad_alloc();
    }
    ~CHeapArray() { RemoveAll(); }

    int Count() const noexcept { return m_count; }
    int Capacity() const noexcept { return m_capacity; }
    T& operator[](int index) const noexcept { return m_data[index]; }
    T* begin() const noexcept { return m_data; }
    T* end() const noexcept { return m_data + m_count; }

    // False, with nothing changed, when the heap has no room.
    [[nodiscard]] bool InsertAt(T element, int index) noexcept
    {
        if (m_count == m_capacity && !Reallocate(AllocSize(m_capacity + 1, false)))
            return false;
        T* place = index < 0 || index > m_count ? end() : m_data + index;
        std::copy_backward(place, end(), end() + 1);
        *place = element;
        ++m_count;
        return true;
    }

    // A range that is negative or runs past the end takes the last elements. False when the buffer should have shrunk
    // and could not; the elements are gone all the same.
    bool RemoveAt(int count, int index) noexcept
    {
        count = std::min(count, m_count);
        if (count <= 0)
            return true;
        T* first = index < 0 || index > m_count - count ? end() - count : m_data + index;
        std::copy(first + count, end(), first);
        m_count -= count;

        const bool wasteful = m_capacity > m_count + SmallCount && m_capacity > m_count * 3 / 2;
        return !wasteful || Reallocate(AllocSize(m_count, true));
    }

    void RemoveAll() noexcept
    {
        if (m_data)
            HeapFree(m_heap, 0, std::exchange(m_data, nullptr));
        m_count = m_capacity = 0;
    }

    // In bytes: just enough for `count` elements when exact, otherwise with room to grow.
    static constexpr std::size_t AllocSize(int count, bool exact) noexcept
    {
        constexpr std::size_t SmallBlock = 16 * ElementSize;
        constexpr std::size_t LargeBlock = 256 * ElementSize;
        if (!exact)
            return std::max(static_cast<std::size_t>(count) * 3 / 2 * ElementSize, SmallBlock);
        const std::size_t block = count <= SmallCount ? SmallBlock : LargeBlock;
        return ((count + 1) * ElementSize + block - 1) / block * block;
    }

private:
    static constexpr int SmallCount = 256;
    static constexpr std::size_t ElementSize = sizeof(void*);

    bool Reallocate(std::size_t size) noexcept
    {
        auto* data = static_cast<T*>(HeapAlloc(m_heap, 0, size));
        if (!data)
            return false;
        std::copy(begin(), end(), data);
        if (m_data)
            HeapFree(m_heap, 0, m_data);
        m_data = data;
        m_capacity = static_cast<int>(size / ElementSize);
        return true;
    }

    HANDLE m_heap;
    T* m_data = nullptr;
    int m_count = 0;
    int m_capacity = 0;
};

} // namespace zuvo
