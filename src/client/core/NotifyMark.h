#pragma once

#include "toolkit/Signal.h"

#include <optional>

namespace GameClient {

/// A node of the tree of red points. A leaf is lit by its owner; a parent is lit while any child is.
class NotifyMark final : public Toolkit::Owning {
public:
    /// Listeners of a mark. A new one hears the present state at once.
    class Listeners {
    public:
        void Add(const Toolkit::Callback<bool>& listener);
        void Remove(const Toolkit::Callback<bool>& listener) { _signal.Remove(listener); }

    private:
        friend class NotifyMark;
        explicit Listeners(const NotifyMark& mark) : _mark(mark) {}

        const NotifyMark& _mark;
        Toolkit::Signal<bool> _signal;
    };

    NotifyMark() = default;
    ~NotifyMark() { SetParentNotify(nullptr); }

    bool IsNotify() const { return _isNotify; }
    explicit operator bool() const { return _isNotify; }
    /// Null for a root, and once the parent is gone.
    NotifyMark* ParentMark() const;
    int SubNotifyCount() const { return _subNotifyCount; }

    /// The listeners of ancestors that change hear of it before this node's own.
    void ChangeNotify(bool isNotify);
    void SetParentNotify(NotifyMark* parent);
    void OnSubNotifyChange(bool notify);
    /// Goes dark, leaves the parent and drops the listeners.
    void Reset();
    /// Forgets the lit children and goes dark.
    void CleanSub();

    Listeners OnChange{*this};

private:
    bool _isNotify = false;
    int _subNotifyCount = 0;
    NotifyMark* _parent = nullptr;
    std::optional<Toolkit::Owner> _parentLife;
};

} // namespace GameClient
