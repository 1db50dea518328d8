#pragma once

#include "framework/ui/stack/UIGroup.h"
#include "framework/ui/stack/UIPool.h"

namespace Lumo {

/// The arguments that a screen is opened with. Make them with `Args`.
using UIArgs = std::function<void(IUIStackBehaviour&)>;

/// Arguments for the `OnUIShowArgs` method of the `Screen` among the opened templates. It is called
/// right after that screen's `OnUIShow`.
template <class Screen, class... Values>
UIArgs Args(Values... values) {
    return [=](IUIStackBehaviour& behaviour) {
        if (auto* screen = dynamic_cast<Screen*>(&behaviour))
            screen->OnUIShowArgs(values...);
    };
}

/// A board with the dialogs above it, oldest first.
struct UIPage {
    QList<UIGroup*> Groups;
    bool covered = false;
};

/// The open screens: a stack of pages, of which only the top one is visible.
/// A screen may open and close others from any of its callbacks.
class UIStack : public UIPool {
    Q_OBJECT

public:
    using Templates = std::vector<Toolkit::Template>;

    /// Hides the current page and starts a new one. Templates are listed back to front.
    UIGroup* Cover(const Templates& templates, const UIArgs& args = {});
    /// Opens a group above the others of the current page.
    UIGroup* Overlay(const Templates& templates, const UIArgs& args = {});

    /// Closes the top group. Its screens are destroyed, or else pooled for their next use.
    virtual void Back(bool destroy = true);
    /// Closes groups until `group` is on top; all of them, if it is not on the stack.
    virtual void BackTo(UIGroup* group, bool destroy = true);
    /// Closes one group and leaves those above it open. Nothing happens if it is closed already.
    void Close(UIGroup* group, bool destroy = true);

    UIGroup* TopGroup() const { return Pages.isEmpty() ? nullptr : Pages.last().Groups.last(); }
    /// The open groups, bottom first.
    QList<UIGroup*> Groups() const;

protected:
    /// Called for each new group once its screens exist, before they are shown.
    virtual void OnUIGroupCreated([[maybe_unused]] UIGroup* uiGroup) {}

    QList<UIPage> Pages;

private:
    UIGroup* Open(const Templates& templates, const UIArgs& args, bool newPage);
    UIGroup* MakeGroup(const Templates& templates);
    void Dismiss(UIGroup* group, bool destroy);
    void UncoverTopPage();
};

} // namespace Lumo
