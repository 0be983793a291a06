/*
 * Exercises the shell wrapper in its two modes through a ShellHolder. In the waiting mode Execute
 * returns only once the command ends or its time-out stops it, so Result, ErrorCode and TimedOut
 * can be read straight after. In the asynchronous mode Execute returns at once, and progress comes
 * through DataAvailable and Completed, with ReadAll giving only what arrived since the previous
 * read. Close ends a running command and leaves the shell ready for another Execute.
 */
#include "framework/Shell.h"
#include "framework/Window.h"
#include "support/ShellHolder.h"
#include "support/Vexaro.h"

#include <gtest/gtest.h>

namespace {} // namespace

TEST(Shell, WaitingModeGivesTheWholeOutputOfBothStreams) {
    auto h = ShellHolder::Make();
    // Both streams go into one result in the order they were written, and the escaped printf bytes
    // must come back as the accented character of the expected text, so the output is kept as
    // decoded text rather than raw bytes.
    h->shell->Execute("echo out; echo err >&2; printf 'caf\\303\\251'; exit 3");
    EXPECT_EQ(h->shell->Result(), "out\nerr\ncaf\u00e9");
    EXPECT_EQ(h->shell->ErrorCode(), 3);
    EXPECT_FALSE(h->shell->IsRunning());
}

TEST(Shell, WaitingModeStopsAtItsTimeOut) {
    auto h = ShellHolder::Make();
    // The exec'd sleep keeps the command running until the time-out stops it, so the result holds
    // only the line echoed before it.
    h->shell->SetTimeOut(300);
    h->shell->Execute("echo started; exec sleep 60");
    EXPECT_EQ(h->shell->Result(), "started\n") << "the output so far";
    EXPECT_NE(h->shell->ErrorCode(), 0) << "the command was stopped";
    EXPECT_TRUE(h->shell->TimedOut());
    // TimedOut describes only the latest run, so a command that ends in time clears it.
    h->shell->Execute("exit 0");
    EXPECT_FALSE(h->shell->TimedOut()) << "a run that ended in time";
}

TEST(Shell, AsynchronousModeRaisesPiecesThenCompleted) {
    auto h = ShellHolder::Make();
    QString pieces;
    QStringList events;
    h->shell->DataAvailable = [&] {
        pieces += h->shell->ReadAll();
        EXPECT_EQ(h->shell->ReadAll(), "") << "read-all gives what came since the last read";
        events << "data";
    };
    h->shell->Completed = [&] { events << "completed"; };
    h->shell->SetMode(fw::Shell::Asynchronous);
    h->shell->Execute("for i in 1 2 3; do echo line $i; done; echo done >&2");
    EXPECT_TRUE(h->shell->IsRunning()) << "starting returns at once";
    ASSERT_TRUE(WaitUntil([&] { return events.contains("completed"); }));
    EXPECT_EQ(pieces, "line 1\nline 2\nline 3\ndone\n");
    EXPECT_EQ(h->shell->Result(), pieces);
    EXPECT_EQ(events.last(), "completed");
    EXPECT_EQ(events.count("completed"), 1);
}

TEST(Shell, CloseEndsARunningCommandAndTheShellRunsTheNext) {
    auto h = ShellHolder::Make();
    int completed = 0;
    h->shell->Completed = [&] { ++completed; };
    h->shell->SetMode(fw::Shell::Asynchronous);
    h->shell->Execute("exec sleep 60");
    h->shell->Close();
    EXPECT_FALSE(h->shell->IsRunning());
    h->shell->Execute("echo next");
    ASSERT_TRUE(WaitUntil([&] { return completed == 1; }));
    EXPECT_EQ(h->shell->Result(), "next\n");
}
