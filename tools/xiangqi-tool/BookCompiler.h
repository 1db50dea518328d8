#pragma once

#include "engine/QiyoPosition.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Tool {

/// One named line of play from the start position.
struct OpeningLine {
    std::string name;
    int weight = 0;
    std::vector<int> moves;
};

/// Turns readable opening lines into the text of the resource "book_data". The source's format is told at
/// the top of tools/book/openings.txt.
class BookCompiler {
public:
    /// Throws std::runtime_error, naming the line of the source, at the first thing that is wrong.
    explicit BookCompiler(const std::string& source);

    const std::vector<OpeningLine>& Lines() const { return _lines; }
    /// A position and its mirror image count as one.
    std::size_t PositionCount() const { return _weights.size(); }
    std::string Text() const;

private:
    void ReadHeading(const std::string& text);
    void ReadMoves(const std::string& text);
    void AddRows(int mv, int weight);

    std::vector<OpeningLine> _lines;
    Game::QiyoPosition _pos;                             ///< At the end of the line being read.
    std::map<std::int32_t, std::map<int, int>> _weights; ///< By lock, then by move.
};

} // namespace Tool
