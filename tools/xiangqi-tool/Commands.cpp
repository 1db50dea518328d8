/*
 * Runs the tool's commands: it looks the first argument up in a table, checks the number of
 * operands and calls the handler with what follows the name. Handlers read their operands by index
 * without checking, because Dispatch has counted them, and they report trouble by throwing. Run
 * turns a standard exception into one error line and status 1. All input and output goes through
 * the Console passed in.
 */
#include "xiangqi-tool/Commands.h"

#include "engine/Perft.h"
#include "engine/QiyoSearch.h"
#include "xiangqi-tool/BookCompiler.h"
#include "xiangqi-tool/PuzzleMaker.h"
#include "xiangqi-tool/Text.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <istream>
#include <limits>
#include <ostream>
#include <span>
#include <stdexcept>

namespace Tool {

namespace {

using Operands = std::span<const std::string>;

int ParseDepth(const std::string& text) {
    return ParseNumber("DEPTH", text, 0, Game::QiyoSearch::MAX_ITERATIONS);
}

/// Every line gets its one answer, whatever it holds, and gets it at once: another program may be waiting
/// for it before it writes the next.
void AnswerEachFen(const Console& console, Game::QiyoPosition& pos, auto answer) {
    // `answer` takes no position: it reads the same `pos` through its capture, so the FEN must be
    // parsed before it is called.
    for (std::string fen; std::getline(console.in, fen);) {
        pos.ParseFen(fen);
        console.out << answer() << std::endl;
    }
}

void RunPerft(Operands operands, const Console& console) {
    const int depth = ParseDepth(operands[0]);
    Game::QiyoPosition pos;
    AnswerEachFen(console, pos, [&] { return Game::Perft(pos, depth); });
}

void RunSearch(Operands operands, const Console& console) {
    const int depth = ParseDepth(operands[0]);
    Game::QiyoPosition pos;
    // One search serves every line of input and is built on `pos`, which AnswerEachFen refills.
    Game::QiyoSearch search(pos, 16, {});
    AnswerEachFen(console, pos, [&] { return search.searchMain(depth, std::numeric_limits<int>::max()); });
}

void RunBook(Operands operands, const Console& console) {
    // The whole source is compiled before the output is touched, so a mistake in it throws and
    // leaves the old book in place.
    const BookCompiler book(ReadFile(operands[0]));
    ReplaceFile(operands[1], book.Text());
    console.out << book.Lines().size() << " lines, " << book.PositionCount() << " positions" << std::endl;
}

void RunPuzzles(Operands operands, const Console& console) {
    const int seed = ParseNumber("SEED", operands[0], 0, std::numeric_limits<int>::max());
    const std::filesystem::path folder = operands[1];
    // Checked before the puzzles are made, so a mistyped folder fails at once and not after the
    // long run.
    if (!std::filesystem::is_directory(folder))
        throw std::runtime_error("no folder " + folder.string());

    const auto began = std::chrono::steady_clock::now();
    std::vector<Shelf> shelves = PuzzleShelves();
    // Progress goes to the error stream, which keeps the summary on standard output free of it.
    FillShelves(shelves, static_cast<std::uint64_t>(seed),
                [&](const std::string& line) { console.err << line << std::endl; });
    for (const Shelf& shelf : shelves) {
        ReplaceFile(folder / shelf.file, ShelfText(shelf));
        console.out << shelf.file << ": " << shelf.puzzles.size() << " puzzles, mates " << Distribution(shelf)
                    << '\n';
    }
    // The last shelf is the daily set, which is no chapter and has no name, so it stays out of the
    // index. This relies on PuzzleShelves putting it last.
    ReplaceFile(folder / "index.json", IndexText({shelves.begin(), shelves.end() - 1}));
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - began);
    console.out << "done in " << seconds.count() << " s" << std::endl;
}

struct Command {
    std::string_view name;
    std::vector<std::string_view> operands;
    std::string_view purpose;
    void (*run)(Operands, const Console&);

    // Gives for example "xiangqi-tool book SOURCE OUTPUT", used by the help and by the usage
    // error.
    std::string Synopsis() const {
        std::string synopsis = "xiangqi-tool " + std::string(name);
        for (std::string_view operand : operands)
            synopsis.append(" ").append(operand);
        return synopsis;
    }
};

// Look-up, help and the operand check all read this table, so a new command needs only a row. Its
// operand list must be as long as the handler expects.
const Command COMMANDS[] = {
    {"perft", {"DEPTH"}, "For each FEN line on standard input, count the legal move sequences.", RunPerft},
    {"search", {"DEPTH"}, "For each FEN line, print the move code chosen without book or chance.", RunSearch},
    {"book", {"SOURCE", "OUTPUT"}, "Check the opening lines of SOURCE and write the book's text.", RunBook},
    {"puzzles",
     {"SEED", "OUTPUT_FOLDER"},
     "Make, prove and write the endgame chapters and the daily set.",
     RunPuzzles},
};

void Dispatch(Operands arguments, const Console& console) {
    // Must come first, since the lines below read arguments[0].
    if (arguments.empty())
        throw std::runtime_error("no command given; --help lists them");
    if (arguments[0] == "--help") {
        for (const Command& command : COMMANDS)
            console.out << command.Synopsis() << "\n    " << command.purpose << '\n';
        return;
    }

    const auto command = std::ranges::find(COMMANDS, arguments[0], &Command::name);
    if (command == std::end(COMMANDS))
        throw std::runtime_error("unknown command \"" + arguments[0] + "\"; --help lists them");
    // The command's own name counts as one: "book" with two operands needs three arguments.
    if (arguments.size() != 1 + command->operands.size())
        throw std::runtime_error("usage: " + command->Synopsis());
    command->run(arguments.subspan(1), console);
}

} // namespace

int Run(const std::vector<std::string>& arguments, const Console& console) {
    try {
        Dispatch(arguments, console);
        // A stream keeps a failed write to itself, so it is flushed and tested here, inside the
        // try, to make lost output end in status 1.
        if (!console.out.flush())
            throw std::runtime_error("cannot write to standard output");
        return 0;
    } catch (const std::exception& error) {
        console.err << "xiangqi-tool: " << error.what() << '\n';
        return 1;
    }
}

} // namespace Tool
