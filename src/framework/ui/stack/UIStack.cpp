/*
 * Keeps the open groups in pages and tells their screens when they are shown, paused, resumed and
 * closed. Cover and Overlay pause what is on top and then share Open, which builds the group
 * through the pool before it touches the pages. Back and BackTo close groups through Dismiss and
 * then uncover the page that has come to the top. No page is left without a group, which is why
 * TopGroup may take the last one unasked.
 */
#include "framework/ui/stack/UIStack.h"

#include "toolkit/Log.h"

namespace Lumo {

using namespace Toolkit;

namespace {

// The list is taken by value, because a callback may open or close groups and so change the page's
// own list during the loop.
void Pause(const QList<UIGroup*> groups, bool cover) {
    for (const UIGroup* group : groups)
        group->ForEachBehaviour([cover](IUIStackBehaviour& screen) { screen.OnUIPause(cover); });
}

void Resume(const QList<UIGroup*> groups, bool fromCover) {
    for (const UIGroup* group : groups)
        group->ForEachBehaviour([fromCover](IUIStackBehaviour& screen) { screen.OnUIResume(fromCover); });
}

} // namespace

UIGroup* UIStack::Cover(const Templates& templates, const UIArgs& args) {
    if (!Pages.isEmpty())
        Pause(Pages.last().Groups, true);
    // Asked again, since a callback of Pause may have closed the last page or opened another.
    if (!Pages.isEmpty()) {
        Pages.last().covered = true;
        for (UIGroup* group : Pages.last().Groups)
            group->setVisible(false);
    }
    return Open(templates, args, true);
}

UIGroup* UIStack::Overlay(const Templates& templates, const UIArgs& args) {
    if (UIGroup* top = TopGroup())
        Pause({top}, false);
    // With no page to lie on, an overlay starts one.
    return Open(templates, args, Pages.isEmpty());
}

void UIStack::Back(bool destroy) {
    if (Pages.isEmpty()) {
        Log::Error("没有任何界面可以回退");
        return;
    }
    const QList<UIGroup*> groups = Groups();
    // With a single group the index is -1, for which `value` gives null, and BackTo(null) closes
    // everything.
    UIStack::BackTo(groups.value(groups.size() - 2), destroy);
}

void UIStack::BackTo(UIGroup* group, bool destroy) {
    if (Pages.isEmpty()) {
        Log::Error("fail");
        return;
    }

    // An unknown group has index -1, so the slice starts at 0 and takes all. With A, B, C open and
    // A wanted, it starts at 1 and gives B and C.
    const QList<UIGroup*> above = Groups().sliced(Groups().indexOf(group) + 1);
    // Noted before the closing, which removes the evidence. If B lies over A on a page that C
    // covers, A was paused twice, for B and for C; BackTo(A) resumes it for each.
    const bool hadDialog = std::ranges::any_of(Pages, [group](const UIPage& page) {
        return page.Groups.contains(group) && page.Groups.last() != group;
    });
    for (auto closing = above.rbegin(); closing != above.rend(); ++closing)
        Dismiss(*closing, destroy);

    // Done once after all closings, so the pages in between are never shown on the way down.
    UncoverTopPage();
    if (hadDialog && TopGroup() == group)
        Resume({group}, false);
}

void UIStack::Close(UIGroup* group, bool destroy) {
    // Only closing the top group changes what lies on top, so only that way leads to uncovering
    // and resuming.
    if (group == TopGroup())
        Back(destroy);
    else
        Dismiss(group, destroy);
}

QList<UIGroup*> UIStack::Groups() const {
    QList<UIGroup*> groups;
    for (const UIPage& page : Pages)
        groups += page.Groups;
    return groups;
}

UIGroup* UIStack::Open(const Templates& templates, const UIArgs& args, bool newPage) {
    // Comes before the new page, so a template that throws adds nothing to the stack.
    UIGroup* group = MakeGroup(templates);
    if (newPage)
        Pages.append(UIPage{});
    Pages.last().Groups.append(group);

    OnUIGroupCreated(group);
    group->ForEachBehaviour([&args](IUIStackBehaviour& screen) {
        screen.OnUIShow();
        if (args)
            args(screen);
    });
    return group;
}

UIGroup* UIStack::MakeGroup(const Templates& templates) {
    auto* group = new UIGroup(this);
    try {
        for (const Template& source : templates) {
            QQuickItem* instance = Spawn(source, group);
            // Recorded one by one, so that the handler below can give back those made before a
            // failure.
            group->Items.push_back({instance, GetComponents<IUIStackBehaviour>(instance)});
        }
    } catch (...) {
        // A faulty template must leave neither a shade over the screen nor an empty window.
        for (const UIItem& item : group->Items)
            Despawn(item.Instance, true);
        Destroy(group);
        // Cover has hidden the page below by now, and this shows it again.
        UncoverTopPage();
        throw;
    }
    return group;
}

void UIStack::Dismiss(UIGroup* group, bool destroy) {
    // The stack is put in order first, because the screens may use it while they close.
    if (!Groups().contains(group))
        return;
    for (UIPage& page : Pages)
        page.Groups.removeOne(group);
    Pages.removeIf([](const UIPage& page) { return page.Groups.isEmpty(); });

    // Runs last, after the screens have gone back to the pool, and also when a callback throws.
    const auto release = qScopeGuard([group] { Destroy(group); });
    group->ForEachBehaviour([](IUIStackBehaviour& screen) { screen.OnUIClose(); });
    for (const UIItem& item : group->Items)
        Despawn(item.Instance, destroy);
}

void UIStack::UncoverTopPage() {
    // The flag is cleared as it is read, so a page is resumed once for each time it was covered.
    if (Pages.isEmpty() || !std::exchange(Pages.last().covered, false))
        return;
    const QList<UIGroup*> groups = Pages.last().Groups;
    for (UIGroup* group : groups)
        group->setVisible(true);
    Resume(groups, true);
}

} // namespace Lumo
