#pragma once

#include "framework/ui/focus/FocusContainer.h"
#include "framework/ui/focus/FocusInputListener.h"
#include "toolkit/Singleton.h"

#include <list>

namespace Tessel::Focus {

class FocusCancelItem;
class FocusHomeItem;
class FocusMenuItem;
class FocusShieldCancelItem;

/// Lets a remote control work screens that were written for touch. It keeps one item focused, moves the
/// focus with the arrows and turns the other keys into clicks. It is part of the scene's root, so a
/// restart makes it anew, and it does nothing until it is switched on.
class FocusManager : public Toolkit::Node, public Singleton<FocusManager> {
    Q_OBJECT

public:
    /// How long after it is shown an item registers.
    static constexpr int RegistrationFrames = 2;

    FocusManager();

    static bool IsOn() { return Ins && Ins->Enable; }
    void SetEnable(bool enable);

    void Focus(FocusItem* item);
    /// Focuses an item of a screen that is only just opening, unless the focus ends up in another root.
    void FocusDelayed(FocusItem* item);
    /// Has the focus chosen again at the end of the frame.
    void OnUpdateList() { _needUpdate = CanUpdate; }
    /// The same a frame later, when whatever else is changing has changed.
    void UpdateNextFrame();
    /// Ignores the keys until the items of a root that has just appeared have had their turn.
    void HoldKeys();
    bool IsConfirmHeld() const { return _listener && _listener->IsConfirmHeld(); }

    void Register(FocusRoot* root, FocusItem* item, const std::function<void()>& onDone);
    void UnRegister(FocusRoot* root, FocusItem* item);

    void AddFirstFocus(const QString& key);
    void RemoveFirstFocus(const QString& key) { FirstFocusItems.removeAll(key); }
    bool ContainsFirstFocus(const QString& key) const { return FirstFocusItems.contains(key); }

    /// The items that the arrows can reach from the focused one.
    FocusItems CurrentFocusItems() const;
    /// The container in front, or null, and the items among which the focus is chosen.
    const FocusContainer* LastFocusContainer() const;
    FocusItems LastFocusItems() const;

    /// Whether a shield is drawn over the item, which then takes no key, just as it takes no touch.
    bool IsShielded(const QQuickItem* item) const;

    QPointer<FocusItem> CurrentFocusItem;
    Toolkit::Callback<> OnLoseFocus;
    Toolkit::Callback<FocusItem*> OnGetFocus;

    bool ClickEnable = false;
    bool BackEnable = false;
    /// False while items are about to register, so that the choice waits for them.
    bool CanUpdate = false;

    /// Those that are shown, the latest last.
    QList<FocusCancelItem*> CancelItems;
    QList<FocusShieldCancelItem*> ShieldCancelItems;
    QList<FocusMenuItem*> MenuItems;
    QList<FocusHomeItem*> HomeItems;

signals:
    void switched();

private:
    void SetUp();
    void ListenToKeys();
    void Move(FocusDirType dir);
    void GoBack();
    /// The focused item, if it may take a key now.
    FocusItem* KeyTarget() const;
    FocusCancelItem* CancelTarget() const;
    bool IsShielded(const FocusContainer& container) const {
        return IsShielded(container.Items.last()->Item());
    }
    template <class T>
    T* LastUnshielded(const QList<T*>& items) const;

    void LateUpdate();
    FocusItem* Choose() const;
    FocusItems ItemsOfLayer(int layer) const;

    std::list<FocusContainer> Containers;
    QStringList FirstFocusItems;
    std::unique_ptr<FocusInputListener> _listener;
    bool Enable = false;
    bool _needUpdate = false;
    int _keyHolds = 0;
};

} // namespace Tessel::Focus
