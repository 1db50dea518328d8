#pragma once

#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "stall/model/StallInfo.h"
#include "toolkit/widgets/InputField.h"

namespace UI {

/// The owner's and the managers' list of members: how many there are, how many are muted and
/// blacklisted, a search, and each member's setup panel.
class StallMemberBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* memberNum MEMBER memberNum REQUIRED)
    Q_PROPERTY(Toolkit::Label* noSpeakNum MEMBER noSpeakNum REQUIRED)
    Q_PROPERTY(Toolkit::Label* blacklistNum MEMBER blacklistNum REQUIRED)
    Q_PROPERTY(SimpleScroller* member MEMBER member REQUIRED)
    Q_PROPERTY(Toolkit::InputField* searchText MEMBER searchText REQUIRED)

public:
    /// The last shown; it stays after the board has closed, for the list board to read.
    static inline StallMemberBoard* ins = nullptr;

    static void show(std::shared_ptr<GameClient::StallInfo> Info);

    void OnUIShowArgs(std::shared_ptr<GameClient::StallInfo> stall);
    void OnUIResume(bool) override { Refresh(); }
    void Refresh();
    /// 0 the muted members, anything else the blacklist.
    Q_INVOKABLE void NoSpeakList(const QString& num);
    Q_INVOKABLE void OnSearchClick();

    /// Which list the list board shows when this board opens it.
    bool isOpenBlacklist = false;
    std::shared_ptr<GameClient::StallInfo> info;

    ~StallMemberBoard() override;

private:
    Toolkit::Label* memberNum = nullptr;
    Toolkit::Label* noSpeakNum = nullptr;
    Toolkit::Label* blacklistNum = nullptr;
    SimpleScroller* member = nullptr;
    Toolkit::InputField* searchText = nullptr;
};

} // namespace UI
