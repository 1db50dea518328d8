/*
 * Turns the book's text into rows and keeps them for the whole process. Parsing reads fields three
 * at a time, then checks order and weights; a fault in either step is thrown as `Malformed` and
 * ends in `Parse` as one logged line and an empty result. A mutex guards the shared vector while
 * it is filled or handed out.
 */
#include "engine/QiyoBook.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <mutex>
#include <stdexcept>

namespace Game {

namespace {

constexpr std::string_view WHITE_SPACE = " \t\n\v\f\r";

// The local server's thread plays from the same book as the client.
std::mutex dataMutex;

struct Malformed : std::runtime_error {
    Malformed(std::size_t rowIndex, const std::string& fault)
        : std::runtime_error("row " + std::to_string(rowIndex + 1) + " " + fault) {}
};

// Blank text finds no character: `min` clamps the prefix to the whole text, and npos + 1 wraps to
// 0, giving an empty view.
std::string_view Trimmed(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(WHITE_SPACE), text.size()));
    return text.substr(0, text.find_last_not_of(WHITE_SPACE) + 1);
}

/// Takes the next field and its comma off the front of `text`.
int TakeNumber(std::string_view& text, std::size_t rowIndex) {
    const auto comma = text.find(',');
    std::string_view field = Trimmed(text.substr(0, comma));
    text.remove_prefix(comma == text.npos ? text.size() : comma + 1);

    // `from_chars` takes no plus sign, so one is dropped; "+-5" keeps its plus and is refused
    // instead of passing as -5.
    if (field.starts_with('+') && !field.starts_with("+-"))
        field.remove_prefix(1);
    int number = 0;
    const char* last = field.data() + field.size();
    const auto [end, error] = std::from_chars(field.data(), last, number);
    // The second test refuses leftovers such as "12x"; an empty field, as in a short last row,
    // fails the first.
    if (error != std::errc() || end != last)
        throw Malformed(rowIndex, "is not three 32-bit integers");
    return number;
}

std::vector<BookRow> ReadRows(std::string_view text) {
    std::vector<BookRow> rows;
    for (text = Trimmed(text); !text.empty();) {
        const auto index = rows.size();
        // Braces evaluate from left to right, which the order lock, move, weight depends on.
        rows.push_back({TakeNumber(text, index), TakeNumber(text, index), TakeNumber(text, index)});
    }
    return rows;
}

/// What a look-up relies on: the order, and weights that add up to a bound for the random source.
void CheckRows(BookTable rows) {
    // Wider than the weights, so that a sum past the int limit is noticed instead of overflowing.
    std::int64_t positionWeight = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (i > 0 && rows[i].lock < rows[i - 1].lock)
            throw Malformed(i, "is out of order");
        if (i > 0 && rows[i].lock != rows[i - 1].lock)
            positionWeight = 0;
        positionWeight += rows[i].weight;
        if (rows[i].weight < 0 || positionWeight > std::numeric_limits<int>::max())
            throw Malformed(i, "has a weight out of range");
    }
}

} // namespace

std::vector<BookRow> QiyoBook::data;

void QiyoBook::Init(std::string_view text, const ErrorLog& logError) {
    const std::lock_guard lock(dataMutex);
    // After a malformed text the vector is still empty, so a later call tries again.
    if (data.empty())
        data = Parse(text, logError);
}

BookTable QiyoBook::BOOK_DAT() {
    const std::lock_guard lock(dataMutex);
    // The span outlives the lock, which works because a filled vector is not changed again.
    return data;
}

std::vector<BookRow> QiyoBook::Parse(std::string_view text, const ErrorLog& logError) {
    try {
        auto rows = ReadRows(text);
        CheckRows(rows);
        return rows;
    } catch (const Malformed& fault) {
        logError(std::string("The opening book is malformed and will not be used: ") + fault.what());
        return {};
    }
}

} // namespace Game
