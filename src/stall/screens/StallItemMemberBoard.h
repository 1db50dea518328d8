#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "stall/model/StallInfo.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// The members for a plain member; for the owner and the managers, the muted or the blacklisted ones.
class StallItemMemberBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* memberNum MEMBER memberNum REQUIRED)
    Q_PROPERTY(SimpleScroller* member MEMBER member REQUIRED)
    Q_PROPERTY(Toolkit::InputField* searchText MEMBER searchText REQUIRED)

public:
    /// Null while it is closed.
    static inline StallItemMemberBoard* ins = nullptr;

    static void show(std::shared_ptr<GameClient::StallInfo> Info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallInfo> stall);
    void OnUIClose() override;
    void OnUIResume(bool) override { Refresh(); }
    void Refresh();
    Q_INVOKABLE void OnSearchClick();

    std::shared_ptr<GameClient::StallInfo> info;

private:
    Toolkit::Label* memberNum = nullptr;
    SimpleScroller* member = nullptr;
    Toolkit::InputField* searchText = nullptr;
};

} // namespace UI
