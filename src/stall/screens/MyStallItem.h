#pragma once

#include "framework/ui/list/SimpleCellView.h"
#include "stall/model/StallInfo.h"
#include "toolkit/widgets/Label.h"

#include <memory>

namespace UI {

/// A stall in the lists of the selection screen: its number, owner, title and members online. A tap
/// enters it; in the edit mode of my stalls its delete control shows.
class MyStallItem : public CellOf<std::shared_ptr<GameClient::MyStallInfo>> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* idText MEMBER id REQUIRED)
    Q_PROPERTY(Toolkit::Label* num MEMBER num REQUIRED)
    Q_PROPERTY(Toolkit::Label* name MEMBER name REQUIRED)
    Q_PROPERTY(QQuickItem* editBtn MEMBER editBtn REQUIRED)

public:
    Q_INVOKABLE void OnStallMainClick();
    /// The delete control: asks first, and only the confirmation deletes.
    Q_INVOKABLE void OnEditClick();
    /// Shows or hides the delete control as the edit mode is.
    void SlideDelete();

private:
    void Fill(const std::shared_ptr<GameClient::MyStallInfo>& row) override;

    Toolkit::Label* id = nullptr;
    Toolkit::Label* num = nullptr;
    Toolkit::Label* name = nullptr;
    QQuickItem* editBtn = nullptr;
};

} // namespace UI
