#pragma once

#include "framework/ui/focus/FocusGeometry.h"
#include "framework/ui/focus/FocusRoot.h"
#include "toolkit/Callback.h"

#include <QPointer>

namespace Tessel::Focus {

class FocusItem;
using FocusItems = QList<FocusItem*>;

/// Lets the remote control reach its item and click it. The themed controls bring their own, as
/// `focusItem`, through which a template can steer:
///
///     PrimaryButton { focusItem.firstFocus: true; focusItem.up: name.focusItem }
class FocusItem : public Toolkit::Component {
    Q_OBJECT
    Q_PROPERTY(bool focused READ ShowsFocus NOTIFY focusedChanged)
    Q_PROPERTY(bool enabled READ IsEnabled WRITE SetEnabled)
    Q_PROPERTY(bool isActive MEMBER isActive WRITE SetActive)
    Q_PROPERTY(bool forceFirstFocus MEMBER ForceFirstFocus)
    Q_PROPERTY(bool firstFocus MEMBER FirstFocus)
    Q_PROPERTY(bool traceFirstFocus MEMBER TraceFirstFocus)
    Q_PROPERTY(Tessel::Focus::FocusRoot* root MEMBER Root)
    Q_PROPERTY(QQuickItem* target MEMBER Target)
    Q_PROPERTY(QPointF offsetPos MEMBER OffsetPos)
    Q_PROPERTY(QQuickItem* forceFocusPos MEMBER ForceFocusPos)
    Q_PROPERTY(bool isShowEffect MEMBER IsShowEffect)
    Q_PROPERTY(bool useLerpEffect MEMBER UseLerpEffect)
    Q_PROPERTY(bool round MEMBER Round)
    Q_PROPERTY(bool ignoreAlpha MEMBER IgnoreAlpha)
    Q_PROPERTY(double disWeight MEMBER DisWeight)
    Q_PROPERTY(double angleWeight MEMBER AngleWeight)
    Q_PROPERTY(double rootWeight MEMBER RootWeight)
    Q_PROPERTY(double dot MEMBER Dot)
    Q_PROPERTY(bool disableLeft MEMBER DisableLeft)
    Q_PROPERTY(bool disableRight MEMBER DisableRight)
    Q_PROPERTY(bool disableUp MEMBER DisableUp)
    Q_PROPERTY(bool disableDown MEMBER DisableDown)
    Q_PROPERTY(Tessel::Focus::FocusItem* left MEMBER Left)
    Q_PROPERTY(Tessel::Focus::FocusItem* right MEMBER Right)
    Q_PROPERTY(Tessel::Focus::FocusItem* up MEMBER Up)
    Q_PROPERTY(Tessel::Focus::FocusItem* down MEMBER Down)

public:
    ~FocusItem() override;

    virtual void FindRoot();
    /// Whether it can take the focus now: shown, enabled, neither grey nor faded out.
    virtual bool IsActive() const;
    virtual void SetActive(bool active);
    /// Where an arrow key leads from here.
    virtual FocusItem* Get(FocusDirType dir, const FocusItems& candidates);
    /// The candidate that best combines being near with lying in the direction; null if none lies there.
    virtual FocusItem* Search(QPointF direction, const FocusItems& candidates);
    virtual void OnFocused();
    virtual void OnLostFocuse();
    /// The confirm key went down, or came up.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() { DoPointerClick(); }
    virtual void DoPointerClick();
    /// In world space: the point the search measures from, or (`ignorePos` false) the finger points at.
    virtual QPointF GetFocusPos(bool ignorePos) const;
    /// Returns true if the item has a use of its own for this press of the back key.
    virtual bool TakeBack() { return false; }

    /// A disabled focus item leaves the navigation while its item stays on show.
    bool IsEnabled() const { return _switchedOn; }
    void SetEnabled(bool enabled);

    /// Whether it has the focus, with no shield over it.
    bool ShowsFocus() const { return _showsFocus; }
    QRectF Rect() const { return WorldRect(Target ? Target.data() : Item()); }

    /// Marks the item as the one to come back to, and takes the mark away.
    void HoldFirst();
    void ReleaseFirst();
    /// Names the item in a way that outlives its screen: by its root, its two nearest ancestors and itself.
    QString EncodeString() const;

    /// Takes the focus whenever the manager chooses among its root's items.
    bool ForceFirstFocus = false;
    /// Takes it when none of them has it.
    bool FirstFocus = false;
    /// Keeps that mark even when the screen is built anew.
    bool TraceFirstFocus = false;
    /// The nearest one above, unless set.
    QPointer<FocusRoot> Root;
    /// The rectangle that stands for the item; its own, unless set.
    QPointer<QQuickItem> Target;
    QPointF OffsetPos;
    /// While this is visible, the finger points at its middle.
    QPointer<QQuickItem> ForceFocusPos;
    /// Whether the confirm key clicks.
    bool IsShowEffect = true;
    /// Whether the finger glides here rather than jumps.
    bool UseLerpEffect = true;
    /// Whether the ring around it has round ends.
    bool Round = false;
    bool IgnoreAlpha = false;

    /// A candidate scores DisWeight / distance + AngleWeight * cosine, and RootWeight more in this root.
    double DisWeight = 1;
    double AngleWeight = 1;
    double RootWeight = 0;
    /// A candidate's cosine must be above this.
    double Dot = 0.2;

    bool DisableLeft = false, DisableRight = false, DisableUp = false, DisableDown = false;
    /// Neighbours that are taken without a search, while they are active.
    QPointer<FocusItem> Left, Right, Up, Down;

    Toolkit::Callback<> OnLoseFocus;
    Toolkit::Callback<> OnGetFocus;

signals:
    void focusedChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The last step of `Get`, for a direction that is neither disabled nor has a neighbour.
    virtual FocusItem* Seek(FocusDirType dir, const FocusItems& candidates);
    virtual double MinAlignment() const { return Dot; }
    /// What a candidate gains by lying straight ahead.
    virtual double StraightBonus(const FocusItem& candidate, double closeness) const;
    /// The bonus of a sibling or a child, which no other candidate can outscore; 0 for the rest.
    double KinBonus(const FocusItem& candidate) const;

    /// The owner of work that should stop when the focus leaves.
    const Toolkit::Lifetime& WhileFocused() const { return _whileFocused; }

private:
    friend class FocusManager;

    void SetShowsFocus(bool shows);
    void OnActivityChanged();

    bool isActive = true;
    bool _switchedOn = true;
    bool _showsFocus = false;
    bool _registering = false;
    Toolkit::Lifetime _registration{this};
    Toolkit::Lifetime _whileFocused{this};
};

} // namespace Tessel::Focus
