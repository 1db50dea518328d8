#pragma once

#include "endgame/model/EndGameChapterInfo.h"
#include "framework/ui/list/SimpleCellView.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"

namespace UI {

/// One chapter of the list: its picture and name, and whether it is locked, under way or cleared. A tap
/// opens its map, or offers to buy a locked chapter.
class EndGameChapterItem : public CellOf<Game::EndGameChapterInfo> {
    Q_OBJECT
    Q_PROPERTY(Toolkit::Image* bg MEMBER bg REQUIRED)
    Q_PROPERTY(Toolkit::Label* chapterNameLabel MEMBER chapterNameLabel REQUIRED)
    Q_PROPERTY(Toolkit::Label* ownNameLabel MEMBER ownNameLabel REQUIRED)
    Q_PROPERTY(QQuickItem* goingObj MEMBER goingObj REQUIRED)
    Q_PROPERTY(QQuickItem* passedObj MEMBER passedObj REQUIRED)
    Q_PROPERTY(QQuickItem* lockObj MEMBER lockObj REQUIRED)
    Q_PROPERTY(QQuickItem* title MEMBER title REQUIRED)

public:
    Q_INVOKABLE void OnClick();

private:
    void Fill(const Game::EndGameChapterInfo& info) override;
    /// Opens the chapter's map, unless its file cannot be read.
    void OpenMap() const;

    Toolkit::Image* bg = nullptr;
    Toolkit::Label* chapterNameLabel = nullptr;
    /// The chapter's own name, under a name that only numbers it.
    Toolkit::Label* ownNameLabel = nullptr;
    QQuickItem* goingObj = nullptr;
    QQuickItem* passedObj = nullptr;
    QQuickItem* lockObj = nullptr;
    QQuickItem* title = nullptr;
};

} // namespace UI
