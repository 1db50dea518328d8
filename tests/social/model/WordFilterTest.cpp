#include "social/model/WordFilterModule.h"
#include "support/Test.h"

using namespace GameClient;

namespace {

struct Case {
    QStringList words;
    QString text;
    int deep;
    QString mask;
    bool found;
    QString result;
    bool checkOnly = false;
};

TEST(WordFilterTest, MasksEachWordWithinItsSpacingIgnoringCaseAndAlwaysComesToAnEnd) {
    const Case cases[] = {
        {{"ab"}, "xaby", 0, "*", true, "x**y"},
        {{"ab"}, "a-b", 0, "*", false, "a-b"},
        {{"ab"}, "a-b", 1, "*", true, "***"},
        // The first a is taken, and its b stands too far: a later a is not tried.
        {{"ab"}, "a ab", 0, "*", false, "a ab"},
        {{"ab"}, "AB", 0, "*", true, "**"},
        {{"ab"}, "ab ab", 0, "*", true, "** **"},
        {{"ab"}, "xaby", 0, "*", true, "xaby", true},
        // A mask that holds the word, and a mask of nothing, which shortens the text.
        {{"ab"}, "ab", 0, "AB", true, "ABAB"},
        {{"ab"}, "xabyab", 0, "", true, "xy"},
        // The mask is left out of the word, and what is left of it is looked for.
        {{"a*b"}, "ab", 0, "*", true, "**"},
        {{"", "*"}, "text", 0, "*", false, "text"},
        {{"cd", "ab"}, "abcd", 0, "#", true, "####"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE((test.words.join(",") + " in " + test.text + " with " + test.mask).toStdString());
        WordFilterModule filter;
        filter.filterWords = test.words;
        QString result;
        EXPECT_EQ(filter.Filter(test.text, result, test.deep, test.checkOnly, false, test.mask), test.found);
        EXPECT_EQ(result, test.result);
    }
}

TEST(WordFilterTest, WithoutItsListItFindsNothingAndGivesTheTextBackTrimmedWhenAsked) {
    WordFilterModule filter;
    QString result;
    EXPECT_FALSE(filter.Filter("  ab ", result, 0, false, true, "*"));
    EXPECT_EQ(result, "ab");
    EXPECT_FALSE(filter.Filter("  ab ", result, 0, false, false, "*"));
    EXPECT_EQ(result, "  ab ");
}

} // namespace
