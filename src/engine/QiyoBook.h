#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Game {

/// One prepared move of one position.
struct BookRow {
    std::int32_t lock = 0; ///< The position's `zobristLock`.
    int mv = 0;
    int weight = 0; ///< Its chance relative to the position's other rows.

    bool operator==(const BookRow&) const = default;
};

/// Rows in ascending order of their locks.
using BookTable = std::span<const BookRow>;

/// The opening book of the process, and the reader of its text: the integers lock, move, weight, lock,
/// move, weight, ... with commas between them. `QiyoPosition::bookMove` looks positions up in it.
class QiyoBook {
public:
    using ErrorLog = std::function<void(const std::string& line)>;

    /// Loads the text of the resource "book_data". Does nothing once there is a book.
    static void Init(std::string_view text, const ErrorLog& logError);

    /// The loaded rows, valid for the life of the process; none before `Init`. Safe on any thread.
    static BookTable BOOK_DAT();

    /// The rows of a text. A malformed one gives one error line and no rows at all.
    static std::vector<BookRow> Parse(std::string_view text, const ErrorLog& logError);

private:
    static std::vector<BookRow> data;
};

} // namespace Game
