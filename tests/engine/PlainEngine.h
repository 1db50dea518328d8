#pragma once

#include "engine/QiyoPosition.h"

#include <cstdint>
#include <vector>

/// The rules and the search once more, written as plainly as they read: the board is walked square by
/// square, lists live on the heap, nothing is kept in step on the side. It is slow, and it is what the
/// engine has to agree with, move for move, score for score and node for node. It shares only the
/// constant tables, so a fault in how they are used shows as a difference.
namespace Plain {

using Moves = std::vector<int>;

struct Position {
    /// The board and side to move of `from`, with a fresh history.
    explicit Position(const Game::QiyoPosition& from);

    void AddPiece(int sq, int pc, bool bDel);
    void ChangeSide();
    void SetIrrev();
    void movePiece(int mv);
    void undoMovePiece();
    bool makeMove(int mv);
    void UndoMakeMove();
    void nullMove();
    void undoNullMove();

    /// With `vls`, the captures only, and their ordering values.
    Moves GenerateMoves(Moves* vls = nullptr) const;
    bool legalMove(int mv) const;
    bool Checked() const;
    bool inCheck() const { return chkList.back(); }
    int repStatus(int recur) const;
    int repValue(int vlRep) const;

    int mateValue() const;
    int banValue() const;
    int drawValue() const;
    int evaluate() const;
    bool nullOkay() const;
    bool nullSafe() const;
    int historyIndex(int mv) const;

    int sdPlayer = 0;
    int squares[256] = {};
    std::int32_t zobristKey = 0;
    std::int32_t zobristLock = 0;
    int vlWhite = 0;
    int vlBlack = 0;
    std::vector<int> mvList, pcList, keyList;
    std::vector<bool> chkList;
    int distance = 0;
};

std::uint64_t Perft(Position& pos, int depth);

struct Outcome {
    int mv = 0;
    int score = 0;
    std::uint64_t nodes = 0;
};

/// A search of `depth` iterations without book, clock or chance, with a table of 2^16 entries.
Outcome Search(const Game::QiyoPosition& pos, int depth);

} // namespace Plain
