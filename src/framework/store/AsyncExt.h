#pragma once

#include <functional>
#include <memory>
#include <ranges>
#include <vector>

namespace AsyncExt {

/// One walk of ForEachAsync. The `next` callbacks it hands out are all that keeps it alive.
template <typename T>
class AsyncLoop : public std::enable_shared_from_this<AsyncLoop<T>> {
public:
    using Block = std::function<void(const T& item, std::function<void()> next)>;

    AsyncLoop(std::vector<T> items, Block block, std::function<void()> onDone)
        : _items(std::move(items)), _block(std::move(block)), _onDone(std::move(onDone)) {}

    /// Takes the item at `index`, unless it has been taken: a `next` called twice must not skip an item.
    void Take(std::size_t index) {
        if (index != _nextIndex)
            return;
        ++_nextIndex;
        // The block may drop its `next` while it runs.
        const auto self = this->shared_from_this();
        if (index < _items.size())
            _block(_items[index], [self, index] { self->Take(index + 1); });
        else if (_onDone)
            _onDone();
    }

private:
    std::vector<T> _items;
    Block _block;
    std::function<void()> _onDone;
    std::size_t _nextIndex = 0;
};

/// Calls `block(item, next)` for one item after another, going on only when the block calls `next`, at once
/// or later. After the last item comes `cb`. The walk is over a copy of the list.
template <std::ranges::common_range List, typename T = std::ranges::range_value_t<List>>
void ForEachAsync(const List& list, typename AsyncLoop<T>::Block block, std::function<void()> cb) {
    std::vector<T> items(std::begin(list), std::end(list));
    std::make_shared<AsyncLoop<T>>(std::move(items), std::move(block), std::move(cb))->Take(0);
}

} // namespace AsyncExt
