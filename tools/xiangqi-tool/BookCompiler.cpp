/*
 * Compiles named, weighted opening lines into rows of position lock, move and weight. The
 * constructor does all the reading: a heading opens a new line and sets the board back to the
 * start, and each move word is then read against that board, recorded and played. Text only prints
 * the totals gathered.
 */
#include "xiangqi-tool/BookCompiler.h"

#include "xiangqi-tool/Notation.h"
#include "xiangqi-tool/Text.h"

#include <sstream>
#include <stdexcept>

namespace Tool {

namespace {

constexpr int MAX_WEIGHT = 100;

} // namespace

BookCompiler::BookCompiler(const std::string& source) {
    std::istringstream stream(source);
    int lineNumber = 0;
    for (std::string text; std::getline(stream, text);) {
        ++lineNumber;
        // Without a '#', find gives npos and the whole text is kept.
        text = text.substr(0, text.find('#'));
        try {
            if (text.starts_with('['))
                ReadHeading(text);
            else
                ReadMoves(text);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    if (_weights.empty())
        throw std::runtime_error("the source holds no moves");
}

void BookCompiler::ReadHeading(const std::string& text) {
    // In "[30] Name" `close` is 3, so the weight is the two characters from 1 and the name starts
    // at 5.
    const auto close = text.find("] ");
    if (close == text.npos)
        throw std::runtime_error("a heading reads \"[weight] name\"");
    const int weight = ParseNumber("the weight", text.substr(1, close - 1), 1, MAX_WEIGHT);
    _lines.push_back({.name = text.substr(close + 2), .weight = weight, .moves = {}});
    _pos.ParseFen(Game::QiyoDef::START_FEN);
}

void BookCompiler::ReadMoves(const std::string& text) {
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (_lines.empty())
            throw std::runtime_error("moves before the first heading");
        const int mv = ParseNotation(_pos, word);
        // The row belongs to the position before the move, so it must be added before makeMove.
        AddRows(mv, _lines.back().weight);
        _lines.back().moves.push_back(mv);
        _pos.makeMove(mv);
    }
}

void BookCompiler::AddRows(int mv, int weight) {
    // A look-up stops at the first of a position and its mirror image that it finds, so the moves of both
    // go under one lock, the lower. A symmetric position is both, and so is played to either side.
    const std::int32_t lock = _pos.zobristLock;
    const std::int32_t mirrorLock = _pos.mirror().zobristLock;
    // With locks 9 here and 5 for the mirror image, only the second branch runs and files the
    // mirrored move under 5.
    if (lock <= mirrorLock)
        _weights[lock][mv] += weight;
    if (mirrorLock <= lock)
        _weights[mirrorLock][Game::QiyoUtil::MIRROR_MOVE(mv)] += weight;
}

std::string BookCompiler::Text() const {
    std::ostringstream text;
    const char* separator = "";
    // Both maps are sorted, so the same source gives the same text.
    for (const auto& [lock, moves] : _weights) {
        for (const auto& [mv, weight] : moves) {
            text << separator << lock << ',' << mv << ',' << weight;
            separator = ",\n";
        }
    }
    text << '\n';
    return text.str();
}

} // namespace Tool
