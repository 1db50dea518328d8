/*
 * Runs the command line tool inside the test process, with string streams in place of the standard
 * ones, and checks its status, output and error text. The book tests also write a source file to a
 * temporary folder and read back the compiled book. A failed command must leave one line of error
 * and no output, and a failed compilation must leave the earlier book as it was.
 */
#include "xiangqi-tool/Commands.h"

#include "engine/QiyoDef.h"
#include "xiangqi-tool/Text.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

const std::string START(Game::QiyoDef::START_FEN);

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

Outcome RunTool(const std::vector<std::string>& arguments, const std::string& input = "") {
    std::istringstream in(input);
    std::ostringstream out, err;
    const int status = Tool::Run(arguments, {in, out, err});
    return {status, out.str(), err.str()};
}

struct BookCommand : testing::Test {
    // mkdtemp replaces the six X at the end of the name in place, so it needs the string's own
    // writable buffer, and folder holds the real path afterwards.
    void SetUp() override { ASSERT_TRUE(mkdtemp(folder.data())); }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // The output path is the same for each call in a test, so a later compilation meets the book
    // of an earlier one.
    Outcome Compile(const std::string& source) {
        Tool::ReplaceFile(folder + "/source", source);
        return RunTool({"book", folder + "/source", folder + "/book"});
    }
    std::string Output() const { return Tool::ReadFile(folder + "/book"); }

    std::string folder = testing::TempDir() + "book-XXXXXX";
};

} // namespace

TEST(Commands, AnswerEveryLineEvenABadOne) {
    // Five lines: a position ending in a carriage return, an empty line, one with a byte that is
    // not valid UTF-8, one of 100000 slashes, and a position without a final newline. Each gets an
    // answer, 0 for the bad ones, so answers stay in step with the input.
    const std::string input = START + "\r\n\n?! \xff\n" + std::string(100000, '/') + "\n" + START;
    const Outcome perft = RunTool({"perft", "2"}, input);
    EXPECT_EQ(perft.out, "1920\n0\n0\n0\n1920\n");
    EXPECT_EQ(perft.status, 0);
    EXPECT_EQ(RunTool({"search", "6"}, input).out, "42436\n0\n0\n0\n42436\n");
}

TEST(Commands, BadArgumentsGetOneLineAndAFailure) {
    const std::vector<std::string> cases[] = {
        {},
        {"play"},
        {"perft"},
        {"perft", "1", "2"},
        {"perft", ""},
        {"perft", "-1"},
        {"search", "3x"},
        {"search", "99999999999"},
        {"book", "/", "/"},
        {"puzzles", "-3", "/tmp"},
        {"puzzles", "1", "/no/such/folder"},
        {"puzzles", "1"},
    };
    for (const auto& arguments : cases) {
        // The input is a good position, so a command that ran despite its bad arguments would show
        // itself by an answer.
        const Outcome outcome = RunTool(arguments, START);
        EXPECT_EQ(outcome.status, 1);
        EXPECT_EQ(outcome.out, "");
        // MatchesRegex has to match the whole text, so a second line of error would fail here.
        EXPECT_THAT(outcome.err, MatchesRegex("xiangqi-tool: [^\n]+\n"));
    }
}

TEST_F(BookCommand, AddsUpLinesAndTheirMirrorImages) {
    // Each line also counts for its mirror image. C2=5 gets 2 from the first line and 3 from the
    // mirrored second, and C8=5 likewise, hence the weight of 5 in every row.
    const Outcome outcome = Compile("[2] Right\nC2=5 H8+7  # the usual reply\n\n[3] Left\nC8=5\nH2+3\n");
    EXPECT_EQ(outcome.out, "2 lines, 2 positions\n");
    // Either cannon from the start position, and one row for the reply to both.
    EXPECT_THAT(Output(), HasSubstr("86398677,42916,5,\n86398677,42922,5"));
    EXPECT_THAT(Output(), MatchesRegex("(-?[0-9]+,[0-9]+,5,?\n){3}"));
}

TEST_F(BookCommand, TellsTwinPiecesApart) {
    // After C8=2 both cannons stand on file 2, so plain C2=5 could mean either. The signs in +C
    // and -C pick one of the two.
    EXPECT_EQ(Compile("[1] Twins\nC2+2 P1+1 C8=2 P1+1 +C=5 A4+5 C5=2 P9+1 -C=5").err, "");
    EXPECT_THAT(Compile("[1] Twins\nC2+2 P1+1 C8=2 P1+1 C2=5").err, HasSubstr("C2=5 fits more than one"));
}

TEST_F(BookCommand, NamesTheFaultAndKeepsTheOldBook) {
    ASSERT_EQ(Compile("[1] Good\nP7+1").status, 0);
    const std::string oldBook = Output();
    const std::pair<const char*, const char*> cases[] = {
        {"[1] Blocked knight\nP7+1\nH2+4", "line 3: H2+4 is not a legal move for black"},
        {"[1] Ignores the check\nC2=5 C8=5 C5+4 P1+1", "line 2: P1+1 is not"},
        {"[1] Short\nC2", "line 2: C2 is not"},
        {"P7+1", "line 1: moves before the first heading"},
        {"[0] Weightless\nP7+1", "line 1: the weight must be"},
        {"[1 Unclosed\nP7+1", "line 1: a heading reads"},
        {"# Nothing\n", "no moves"},
    };
    for (const auto& [source, message] : cases) {
        const Outcome outcome = Compile(source);
        EXPECT_EQ(outcome.status, 1) << source;
        EXPECT_THAT(outcome.err, HasSubstr(message));
        // Checked after every failure, as a single one that wrote its output would spoil the book
        // for the cases after it.
        EXPECT_EQ(Output(), oldBook);
    }
}

TEST_F(BookCommand, ReportsAnOutputItCannotWrite) {
    // A directory at the output path makes the write fail.
    std::filesystem::create_directory(folder + "/book");
    const Outcome outcome = Compile("[1] Good\nP7+1");
    EXPECT_EQ(outcome.status, 1);
    EXPECT_THAT(outcome.err, HasSubstr("cannot write"));
}
