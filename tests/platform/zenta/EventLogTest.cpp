/*
 * Tests how EventLog keeps events on disk, in numbered files and a pending file, while batches go
 * out between BeginSending and EndSending. The events carry running numbers, so a loss, a repeat
 * or a wrong order shows up as a plain difference between integer ranges. The last test lets a
 * forked child log until it is killed and compares what it reported through a pipe with what is
 * left on disk.
 */
#include "platform/zenta/EventLog.h"

#include "platform/zenta/StoredEvents.h"
#include "support/Test.h"
#include "toolkit/Random.h"

#include <csignal>
#include <numeric>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using namespace Testing;
using Tessel::ZentaCenter::EventLog;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

using EventLogTest = Testing::Test;

// Half-open: Range(40, 60) gives 40 to 59. `to` must not be below `from`, because the difference
// becomes the vector's size.
std::vector<int> Range(int from, int to) {
    std::vector<int> numbers(to - from);
    std::iota(numbers.begin(), numbers.end(), from);
    return numbers;
}

JObject Event(int number) {
    return {{"n", number}};
}

std::vector<int> Numbers(const JArray& events) {
    return events.ToList([](JToken event) { return event["n"].AsInt(); });
}

void Add(EventLog& log, int from, int to) {
    for (const int number : Range(from, to))
        log.Add(Event(number));
}

std::vector<int> Deliver(EventLog& log) {
    const JArray batch = log.BeginSending().value();
    log.EndSending(true);
    return Numbers(batch);
}

TEST_F(EventLogTest, EventsThatComeDuringAnUploadWaitApartAndKeepTheirOrder) {
    EventLog log;
    Add(log, 0, 40);
    log.BeginSending();
    // While one batch is out, a second cannot be started.
    EXPECT_FALSE(log.BeginSending());
    Add(log, 40, 60);
    EXPECT_EQ(Numbers(JArray::OptParse(ZentaFile("event/pending"))), Range(40, 60));
    log.EndSending(false);
    EXPECT_THAT(EventFileNames(), ElementsAre(QString::number(StartSecond)));

    // The one file left now holds 40 + 20 = 60 events. They come out as 0 to 49 and 50 to 59, and
    // event 60 follows in a batch of its own.
    Add(log, 60, 61);
    EXPECT_EQ(Deliver(log), Range(0, 50));
    EXPECT_EQ(Deliver(log), Range(50, 60));

    EXPECT_EQ(Numbers(log.BeginSending().value()), Range(60, 61));
    // Event 61 arrives while 60 is on its way, so the successful end may drop 60 only.
    Add(log, 61, 62);
    log.EndSending(true);
    EXPECT_EQ(Deliver(log), Range(61, 62));
    EXPECT_THAT(EventFileNames(), IsEmpty());
    EXPECT_FALSE(log.BeginSending());
}

TEST_F(EventLogTest, ANewRunMergesWhatWasPendingAndGetsPastDamagedFiles) {
    WriteZentaFile("event/9", "[{");
    WriteZentaFile("event/10", R"([{"n":0}])");
    // Event 7 sits in a temporary file and must not turn up in a batch.
    WriteZentaFile("event/11.tmp", R"([{"n":7}])");
    WriteZentaFile("event/pending", R"([{"n":1}])");

    EventLog log;
    // The names sort as text, which puts "10" before "9". The log still takes 9 first: its damaged
    // text gives the empty batch.
    EXPECT_THAT(EventFileNames(), ElementsAre("10", "9"));
    EXPECT_THAT(Deliver(log), IsEmpty());
    EXPECT_EQ(Deliver(log), Range(0, 2));
    EXPECT_FALSE(log.BeginSending());
}

TEST_F(EventLogTest, AFullFileClearsAwayThoseOfTwoWeeksAgo) {
    const auto named = [](qint64 offset) { return QString::number(StartSecond + offset); };
    EventLog log;
    // 1'209'600 seconds are 14 days. A file of exactly that age goes; one a second younger stays.
    WriteZentaFile("event/" + named(-1'209'600), "[]");
    WriteZentaFile("event/" + named(-1'209'599), "[]");

    Add(log, 0, 50);
    EXPECT_EQ(EventFileNames().size(), 3);
    Add(log, 50, 51);
    EXPECT_THAT(EventFileNames(), ElementsAre(named(-1'209'599), named(0), named(1)));
}

TEST_F(EventLogTest, PendingEventsStayOnDiskWhenTheirNewFileCannotBeWritten) {
    EventLog log;
    Add(log, 0, 1);
    log.BeginSending();
    Add(log, 1, 2);

    // A link that leads nowhere takes the next file's name without seeming to exist.
    Step(1000);
    const QString blocked = Toolkit::Files::DataFolder() + "/zenta/event/" + QString::number(StartSecond + 1);
    ASSERT_TRUE(QFile::link("/dev/null/nowhere", blocked));
    // Delivery removes event 0's file, so event 1 needs a new one, whose name is blocked. The
    // pending file must outlive the failed write.
    log.EndSending(true);
    ExpectLoggedError("Cannot write");

    QFile::remove(blocked);
    EventLog nextRun;
    EXPECT_EQ(Deliver(nextRun), Range(1, 2));
}

/// Logs and uploads without end. Tells `pipe` each number once it is logged, and its negative once the
/// service would have it.
[[noreturn]] void LogUntilKilled(int number, int pipe) {
    const auto tell = [pipe](int news) {
        if (write(pipe, &news, sizeof news) != sizeof news)
            _exit(1);
    };
    EventLog log;
    const auto addSome = [&] {
        for (int left = Toolkit::Random().bounded(12); left > 0; --left) {
            log.Add(Event(++number));
            tell(number);
        }
    };
    for (;;) {
        addSome();
        const std::optional<JArray> batch = log.BeginSending();
        if (!batch)
            continue;
        addSome();
        const bool delivered = Toolkit::Random().bounded(4) == 0;
        // Told before EndSending, which deletes the batch. In the other order a kill between the
        // two would leave events that are neither on disk nor known to be delivered.
        for (const int sent : Numbers(delivered ? *batch : JArray()))
            tell(-sent);
        log.EndSending(delivered);
    }
}

TEST_F(EventLogTest, AKillAtAnyMomentLosesNoEvent) {
    std::set<int> logged, delivered;
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        // Each round has its own million of numbers. The first is raised to 1 before use, since 0
        // would have no negative to report.
        if (child == 0)
            LogUntilKilled(round * 1'000'000, ends[1]);
        // As long as the parent held a writing end, read would never see the end of the pipe after
        // the child's death.
        close(ends[1]);

        const int killAfter = Toolkit::Random().bounded(1, 30);
        // Reads on after the kill until the pipe is drained, so that everything the child managed
        // to report counts.
        for (int news, heard = 1; read(ends[0], &news, sizeof news) == sizeof news; ++heard) {
            (news > 0 ? logged : delivered).insert(std::abs(news));
            if (heard == killAfter) {
                usleep(Toolkit::Random().bounded(3000));
                kill(child, SIGKILL);
            }
        }
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        std::set<int> safe = delivered;
        // StoredEvents throws on a damaged file, so a half-written one fails the test too.
        for (const int number : Numbers(StoredEvents()))
            safe.insert(number);
        ASSERT_TRUE(std::ranges::includes(safe, logged)) << "round " << round;
    }
    EXPECT_THAT(delivered, testing::Not(IsEmpty()));
}

} // namespace
