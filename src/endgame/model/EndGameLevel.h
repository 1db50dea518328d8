#pragma once

#include "framework/json/Json.h"
#include "game/model/QiyoRecord.h"

#include <memory>
#include <stdexcept>

namespace Game {

class EndGameChapter;

/// A puzzle file that cannot be read. Nothing of the file is shown.
class EndGameFormatError : public std::runtime_error {
public:
    explicit EndGameFormatError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

/// One puzzle: red, the player, must mate against the computer's defence. Its stored line is the
/// solution, which the hint follows and which black plays while red keeps to it.
class EndGameLevel : public QiyoRecord {
public:
    /// The longest line the solving without a stored line plays before it gives up, in plies.
    static constexpr int MaxSolvingPlies = 60;

    EndGameLevel(const std::shared_ptr<EndGameChapter>& chapter, int index, QString name, QString fen,
                 const std::optional<JArray>& moveList);

    /// Move codes of "v" texts such as "00-09"; none for a missing list. Throws `EndGameFormatError` for a
    /// text that is not two points of the board joined by "-".
    static std::optional<std::vector<int>> DecodeMoveList(const std::optional<JArray>& moveList);

    /// The stored move that follows the moves played, when it can be played there; else none. A level
    /// without a line works one out first.
    std::optional<int> NextMove(const QiyoPosition& played) override;
    bool CheckInMove(const QiyoPosition& played) override;
    /// Works the solution line out with the game's search: the moves until a side is mated. A line that
    /// does not end in black's mate becomes the one move 0, which no game plays.
    void CalcMove();

    /// Marks the level cleared when it is its chapter's current one, and then opens the next level or, after
    /// the last, the next chapter. False, changing nothing, for any other level.
    bool Win();

    /// The chapter number times 10000 plus the level number.
    int FullLevelNum() const { return ChapterIndex * 10000 + Index; }
    QString DisplayName() const;
    /// None after the chapter's last level.
    std::shared_ptr<EndGameLevel> NextLevel() const;

    /// Null once the chapter is gone.
    std::shared_ptr<EndGameChapter> Chapter() const { return _chapter.lock(); }
    const int ChapterIndex;
    /// The level number within the chapter, from 1.
    const int Index;
    /// May be empty.
    const QString Name;

private:
    friend class EndGameChapter;

    std::weak_ptr<EndGameChapter> _chapter;
    /// The number of levels of the chapter, which decides when the next chapter opens.
    int _chapterSize = 0;
};

} // namespace Game
