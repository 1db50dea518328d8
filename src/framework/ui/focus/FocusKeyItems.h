#pragma once

#include "framework/ui/focus/FocusManager.h"

/// The components that decide where the back, menu and home keys go.
namespace Tessel::Focus {

/// Base of a component that is in one of the manager's lists for as long as its item is shown.
template <class T, QList<T*> FocusManager::*list>
class ListedComponent : public Toolkit::Component {
public:
    ~ListedComponent() override { ListedComponent::OnDisable(); }

protected:
    void OnEnable() override {
        if (FocusManager::Ins)
            (FocusManager::Ins->*list).append(_self = static_cast<T*>(this));
    }
    void OnDisable() override {
        if (FocusManager::Ins)
            (FocusManager::Ins->*list).removeOne(_self);
    }

private:
    T* _self = nullptr;
};

/// The back key clicks its item.
class FocusCancelItem : public ListedComponent<FocusCancelItem, &FocusManager::CancelItems> {
    Q_OBJECT
    Q_PROPERTY(Tessel::Focus::FocusRoot* root MEMBER Root)

public:
    virtual void FindRoot();
    virtual void OnBackDown() {}
    virtual void OnBackUp();

    QPointer<FocusRoot> Root;

protected:
    void OnEnable() override;
};

/// Keeps every key from what is drawn beneath its item, and the back key to the screen in front.
/// Whatever blocks touches carries one: the shades, the wait tip, the fade.
class FocusShieldCancelItem
    : public ListedComponent<FocusShieldCancelItem, &FocusManager::ShieldCancelItems> {
    Q_OBJECT

private:
    void OnDisable() override;
};

/// The menu key clicks its item.
class FocusMenuItem : public ListedComponent<FocusMenuItem, &FocusManager::MenuItems> {
    Q_OBJECT

public:
    virtual void OnMenu();
};

/// The home key clicks its item.
class FocusHomeItem : public ListedComponent<FocusHomeItem, &FocusManager::HomeItems> {
    Q_OBJECT

public:
    virtual void OnHome();
};

} // namespace Tessel::Focus
