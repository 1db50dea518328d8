#pragma once

#include "endgame/model/EndGameChapter.h"
#include "endgame/screens/EndGameMapPoint.h"
#include "framework/ui/stack/UIBehaviour.h"

#include <QQmlComponent>

namespace UI {

/// A chapter's levels as points along a drawn path, from level 1 at the bottom. The template lays out
/// the slots: `mapContent` holds groups whose names end in "_" and a number, and each group its slots,
/// objects named "slot". Levels fill the last group first, each group in the order of its slots.
///
/// This is the standard skin, which also serves the remote; `EndGameMapBoard_BVQM` is the second.
class EndGameMapBoard : public Lumo::UIBehaviour {
    Q_OBJECT
    Q_PROPERTY(QQuickItem* mapView MEMBER mapView REQUIRED)
    Q_PROPERTY(QQuickItem* mapContent MEMBER mapContent REQUIRED)
    Q_PROPERTY(QQmlComponent* mapPoint MEMBER mapPoint REQUIRED)
    Q_PROPERTY(QVariantMap mapLayout READ MapLayout CONSTANT)
    Q_PROPERTY(Toolkit::Label* title MEMBER Title REQUIRED)

public:
    /// Where the map's groups and slots lie, and which pictures it is drawn with. Empty, with the error
    /// logged, when the layout cannot be read.
    static QVariantMap MapLayout();

    /// The map's scale of the standard skin, which the remote's focus reads.
    static inline double contentScale = 1;

    /// Opens the map of that chapter: in the TV edition the standard skin, which the remote can walk,
    /// elsewhere the second. `titleLabel` is the chapter's name.
    static void Show(std::shared_ptr<Game::EndGameChapter> chapter, const QString& titleLabel);

    /// How many heights of the view the map is moved down from its group's place for the slot of that
    /// index: on a wide screen the standard skin so brings the higher slots of a long group into view.
    static double ScrollOffset(double scale, const QString& groupName, int slotIndex);
    /// The same while the remote's focus moves to that slot.
    static double FocusOffset(const QString& groupName, int slotIndex);
    /// The number after the last "_" of a group's name; 0 when there is none.
    static int GroupNumber(const QString& groupName);

    void OnUIShowArgs(std::shared_ptr<Game::EndGameChapter> chapter, const QString& titleLabel);
    void OnUIResume(bool fromCover) override;

    /// The look of every point for the chapter's progress, and the map moved to the current level.
    void Refresh();
    void ScrollToCurLevel();
    /// Moves the view so that the bottom of `group` is at the view's bottom, then `offset` heights of the
    /// view further up the map, as far as the map reaches. Should that leave `slot` outside the view, the
    /// view is centred on it instead.
    void ScrollTo(QQuickItem* group, QQuickItem* slot, double offset);
    /// The view's place for that, as `ScrollTo` would set it.
    double ViewTargetFor(QQuickItem* group, QQuickItem* slot, double offset) const;

    /// The scrolling view that holds the map.
    QQuickItem* MapView() const { return mapView; }
    /// The groups, from the top of the map down.
    QList<QQuickItem*> Groups() const;
    static QList<QQuickItem*> Slots(QQuickItem* group);

    std::shared_ptr<Game::EndGameChapter> chapter;
    /// The points made, in level order.
    std::vector<EndGameMapPoint*> list;
    /// Where the view was last sent.
    double targetY = 0;

protected:
    /// Once the points are placed: the chapter's name over the map, and what a skin adds.
    virtual void OnMapBuilt(const QString& title);
    /// The offset for the current level's slot, in heights of the view.
    virtual double CurLevelOffset(const QString& groupName, int slotIndex) const;
    /// Scale of this map, width of the view over the map's.
    double Scale() const;
    virtual void KeepScale(double scale) { contentScale = scale; }
    virtual bool TakesRemote() const { return true; }

    QQuickItem* mapView = nullptr;
    QQuickItem* mapContent = nullptr;
    QQmlComponent* mapPoint = nullptr;
    Toolkit::Label* Title = nullptr;

    /// A new size scales the map anew and brings the current level back into view.
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    /// Fits the map to the width of the screen.
    void FitMap();
    /// Gives each slot the level of its number, making points where the chapter has levels that the map
    /// had none for and hiding those it has no level for.
    void BindPoints();
};

/// The second skin: a picture of its own for each chapter, and the player's avatar on the current level.
class EndGameMapBoard_BVQM : public EndGameMapBoard {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* mapBG MEMBER mapBG REQUIRED)
    Q_PROPERTY(Toolkit::Image* mapBgTop MEMBER mapBgTop REQUIRED)
    Q_PROPERTY(Toolkit::Image* mapBgBottom MEMBER mapBgBottom REQUIRED)

public:
    /// The map picture of a chapter: chapters after the fifth use the pictures from the first on again.
    static int MapNumber(int chapterIndex) { return chapterIndex > 5 ? chapterIndex - 5 : chapterIndex; }
    void GetMapImg(int index);

    double contentScale = 1;

protected:
    void OnMapBuilt(const QString& title) override;
    double CurLevelOffset(const QString& groupName, int slotIndex) const override;
    void KeepScale(double scale) override { contentScale = scale; }
    bool TakesRemote() const override { return false; }

private:
    Toolkit::Image* mapBG = nullptr;
    Toolkit::Image* mapBgTop = nullptr;
    Toolkit::Image* mapBgBottom = nullptr;
};

} // namespace UI
