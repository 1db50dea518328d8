#pragma once

#include "endgame/model/EndGameLevel.h"

#include <memory>
#include <vector>

namespace Game {

/// A chapter's levels, and the player's progress in it: the number of the level to clear next.
class EndGameChapter : public std::enable_shared_from_this<EndGameChapter> {
public:
    /// The progress that means every level of a chapter of the full size is cleared.
    static constexpr int ClearedAbove = 90;

    /// The chapter of that number from the puzzle files; null, with the error logged, when its file is
    /// missing or broken.
    static std::shared_ptr<EndGameChapter> Load(int index);
    /// Without `data` the chapter has no levels and serves only its progress. Throws
    /// `EndGameFormatError` for data that is not a list of levels with positions.
    static std::shared_ptr<EndGameChapter> Create(int index, const std::optional<JArray>& data);

    int MaxIndex() const { return int(levels.size()); }
    /// The level of that number, or null.
    std::shared_ptr<EndGameLevel> GetLevel(int index) const;

    /// 0 locked, from 1 the level to clear next; above the last level all are cleared. Chapter 1 is never
    /// locked, so it reads a stored 0 as 1.
    int CurrentIndex() const { return CurrentIndexOf(Index); }
    /// Stores the progress and sends it to the server.
    void SetCurrentIndex(int value) const { SetCurrentIndexOf(Index, value); }
    static int CurrentIndexOf(int chapter);
    static void SetCurrentIndexOf(int chapter, int value);

    const int Index;
    std::vector<std::shared_ptr<EndGameLevel>> levels;

private:
    explicit EndGameChapter(int index) : Index(index) {}
};

} // namespace Game
