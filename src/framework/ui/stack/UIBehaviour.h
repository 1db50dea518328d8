#pragma once

#include "toolkit/Node.h"

namespace Lumo {

class UIGroup;

/// Hears when its screen is taken from the pool and when it is given back.
class IUIPoolBehaviour {
public:
    virtual void OnUISpawned() {}
    virtual void OnUIDespawn() {}

protected:
    ~IUIPoolBehaviour() = default;
};

/// Hears what the stack does to its screen. The screen's root and the root's components can.
class IUIStackBehaviour {
public:
    virtual void OnUIShow() {}
    virtual void OnUIClose() {}
    /// Something has opened above: a new page when `cover` is set, else a dialog.
    virtual void OnUIPause([[maybe_unused]] bool cover) {}
    virtual void OnUIResume([[maybe_unused]] bool fromCover) {}

protected:
    ~IUIStackBehaviour() = default;
};

/// Base of every screen and dialog.
///
/// What a screen begins with `this` as the owner ends when the screen is closed, even if the instance
/// is pooled and shown again. So a screen adds its listeners in `OnUIShow` and never removes them.
class UIBehaviour : public Toolkit::Node, public IUIPoolBehaviour, public IUIStackBehaviour {
    Q_OBJECT

public:
    /// The group it is shown in; null while it is closed.
    UIGroup* OwnGroup();

    /// Closes the screen's own group, whatever has opened above it since.
    Q_INVOKABLE void Close();
};

/// Base of a screen that exists once: `T::Ins` is set while it is shown.
template <class T>
class SingleUiBehaviour : public UIBehaviour {
public:
    static inline T* Ins = nullptr;

    ~SingleUiBehaviour() override { Withdraw(); }

    void OnUIShow() override { Ins = _self = static_cast<T*>(this); }
    void OnUIClose() override { Withdraw(); }

private:
    void Withdraw() {
        if (Ins == _self)
            Ins = nullptr;
    }

    T* _self = nullptr;
};

} // namespace Lumo
