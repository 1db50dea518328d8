#pragma once

#include <algorithm>
#include <cassert>

namespace Game {

/// The moves of one position, or one value for each of them. It lives on the stack and costs nothing
/// to create, which is what keeps the search free of allocation.
class MoveList {
public:
    /// Enough for any board a FEN text can describe. A piece has at most 17 moves, and a square is
    /// reached by at most 20 (8 along lines, 8 by knights, 4 diagonally), so n pieces have no more than
    /// min(17 n, 20 (90 - n)).
    static constexpr int CAPACITY = 832;

    MoveList() {} // Not `= default`: `MoveList{}` would then zero all the items.
    MoveList(const MoveList& other) { *this = other; }
    MoveList& operator=(const MoveList& other) {
        _size = other._size;
        std::copy_n(other._items, _size, _items);
        return *this;
    }

    void push_back(int item) {
        assert(_size < CAPACITY);
        _items[_size++] = item;
    }

    void Truncate(int size) {
        assert(size <= _size);
        _size = size;
    }

    int size() const { return static_cast<int>(_size); }
    bool empty() const { return _size == 0; }
    int& operator[](int index) { return _items[index]; }
    int operator[](int index) const { return _items[index]; }
    const int* begin() const { return _items; }
    const int* end() const { return _items + _size; }

private:
    // Of another type than the items, so the compiler knows that storing one leaves the size alone.
    long _size = 0;
    int _items[CAPACITY];
};

} // namespace Game
