#pragma once

#include "client/core/ClientEvent.h"
#include "client/core/JoinPoint.h"
#include "framework/ui/stack/UIGroup.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// The main menu: the hub that every mode starts from and returns to. Each login makes a new one.
/// Its buttons are in controls/MainBoardParts.qml, which both of its templates share.
class MainBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Label* tip MEMBER Tip)
    Q_PROPERTY(Toolkit::Label* seasonText MEMBER seasonText)
    Q_PROPERTY(QQuickItem* feedbackPoint MEMBER _feedbackPoint)
    Q_PROPERTY(QQuickItem* redPoint MEMBER redPoint)
    Q_PROPERTY(QQuickItem* redPoint_tv MEMBER redPoint_tv)
    Q_PROPERTY(QQuickItem* showcasePanel MEMBER _showcasePanel)
    // What the features have added, as the templates' grids show them.
    Q_PROPERTY(QVariantList modeEntries READ ModeEntries CONSTANT)
    Q_PROPERTY(QVariantList dockEntries READ DockEntries CONSTANT)
    Q_PROPERTY(QVariantList offerEntries READ OfferEntries CONSTANT)

public:
    /// Null while there is no main menu.
    static inline QPointer<Lumo::UIGroup> Group;
    /// The main menu is in front, with not even a dialog above it.
    static inline bool InMainBoard = false;
    /// An answer to the player's feedback waits to be read.
    static inline bool showFeedbackPoint = false;
    /// The main menu has come to the front: when it opens, and whenever what covered it has closed.
    static inline const GameClient::ClientEvent EvtFront;
    /// What the features open by themselves each time the main menu opens, once connected: each at its
    /// place (docs/architecture.md), and each above the one before.
    static inline GameClient::JoinPoint<Toolkit::Callback<>> DialogsByOrder;

    static void Show();

    void OnUIShow() override;
    void OnUIPause(bool) override { InMainBoard = false; }
    void OnUIResume(bool fromCover) override;
    void OnUIClose() override;

    Q_INVOKABLE void OnSettingClick();
    Q_INVOKABLE void OnGuideMobileClick();
    /// A press on one of the features' entries.
    Q_INVOKABLE void OnEntryClick(const QString& name);

private:
    static QVariantList ModeEntries();
    static QVariantList DockEntries();
    static QVariantList OfferEntries();
    /// Shows the entries that are to be shown, and follows their red points.
    void ShowEntries();
    void ShowPanel();

    void ComeToFront();
    void CheckFeedbackRedPoint();
    void ShowTip();
    void ShowSeason();
    void FollowRedPoints();

    Toolkit::Label* Tip = nullptr;
    Toolkit::Label* seasonText = nullptr;
    QQuickItem* _feedbackPoint = nullptr;
    /// Both show the root of the tree of red points.
    QQuickItem* redPoint = nullptr;
    QQuickItem* redPoint_tv = nullptr;
    QQuickItem* _showcasePanel = nullptr;
    Toolkit::Lifetime _marks{this};
    /// The Unix second of the last question about feedback.
    qint64 lastRequestTime = 0;
};

} // namespace UI
