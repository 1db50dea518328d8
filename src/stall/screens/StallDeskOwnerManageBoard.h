#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "framework/ui/list/SimpleScroller.h"
#include "framework/ui/stack/UIBehaviour.h"
#include "stall/model/StallDeskInfo.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The owner's desks: each one's number, password and description, which he may change, and clearing
/// every description at once.
class StallDeskOwnerManageBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* deskNum MEMBER DeskNum REQUIRED)
    Q_PROPERTY(SimpleScroller* deskItem MEMBER deskItem REQUIRED)

public:
    /// Null while it is closed.
    static inline StallDeskOwnerManageBoard* ins = nullptr;

    static void show();

    void OnUIShow() override;
    void OnUIClose() override;
    void SetData();
    Q_INVOKABLE void OnDesDescClick();
    void DesDesc();

private:
    Toolkit::Label* DeskNum = nullptr;
    SimpleScroller* deskItem = nullptr;
};

/// A desk of the owner's list.
class StallDeskOwnerItem : public CellOf<std::shared_ptr<GameClient::StallDeskInfo>> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* deskNum MEMBER deskNum REQUIRED)
    Q_PROPERTY(Toolkit::Label* password MEMBER password REQUIRED)
    Q_PROPERTY(Toolkit::Label* desc MEMBER desc REQUIRED)

public:
    Q_INVOKABLE void OnChangePasswdClick();
    Q_INVOKABLE void OnChangeDescClick();

private:
    void Fill(const std::shared_ptr<GameClient::StallDeskInfo>& row) override;

    Toolkit::Label* deskNum = nullptr;
    Toolkit::Label* password = nullptr;
    Toolkit::Label* desc = nullptr;
};

} // namespace UI
