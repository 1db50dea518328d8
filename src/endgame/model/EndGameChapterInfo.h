#pragma once

#include "toolkit/Sprite.h"

#include <QString>

#include <optional>
#include <vector>

namespace Game {

/// A chapter as the chapter list shows it.
class EndGameChapterInfo {
public:
    enum State { Locked = 0, Open = 1, Cleared = 2 };

    /// One entry for each chapter of the index, numbered from 1; none, with the error logged, when the
    /// index is missing or broken.
    static std::optional<std::vector<EndGameChapterInfo>> Load();

    EndGameChapterInfo() = default;
    EndGameChapterInfo(int index, QString name);

    State GetState() const;
    /// Opens a locked chapter at its first level; an open one stays as it is.
    void UnLock() const;

    int Index = 0;
    QString Name;
    /// None when the chapter has no picture.
    std::optional<Toolkit::Sprite> Img;
};

} // namespace Game
