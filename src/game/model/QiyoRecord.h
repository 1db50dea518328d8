#pragma once

#include "engine/QiyoPosition.h"
#include "game/model/GameResult.h"

#include <QString>

#include <optional>
#include <vector>

namespace Game {

/// A game on record: where it starts and the moves it prescribes. Puzzle levels derive from it.
///
/// `played` is the position of the game on the board; the record asks it how many of its moves have
/// been played and whether they were the record's.
class QiyoRecord {
public:
    QiyoRecord(QString fen, std::optional<std::vector<int>> moveList, GameResult result, int winner)
        : FEN(std::move(fen)), MoveList(std::move(moveList)), Result(result), Winner(winner) {}
    virtual ~QiyoRecord() = default;

    /// The record's next move while the game has followed it so far; none once it has left the record
    /// or played all of it.
    virtual std::optional<int> NextMove(const QiyoPosition& played);
    /// Whether every move played so far is the record's. True for a record without moves.
    virtual bool CheckInMove(const QiyoPosition& played);

    /// Empty for the standard start.
    QString FEN;
    std::optional<std::vector<int>> MoveList;
    GameResult Result;
    int Winner;
    /// The server's id of a stored game; 0 for none.
    int RecordID = 0;
};

} // namespace Game
