// A command and the processes it starts end together, with the real converter tool running the
// installed ffmpeg under the command interpreter.
#include "fixtures/Media.h"
#include "framework/Shell.h"
#include "framework/Window.h"
#include "support/Processes.h"
#include "support/ShellHolder.h"
#include "support/Vexaro.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// root's children, then their children: here the tool, then the installed ffmpeg.
std::vector<pid_t> Descendants(pid_t root) {
    const std::map<pid_t, pid_t> parents = RunningProcessParents();
    std::vector<pid_t> found{root};
    for (size_t i = 0; i < found.size(); ++i)
        for (const auto& [pid, parent] : parents)
            if (parent == found[i]) found.push_back(pid);
    found.erase(found.begin());
    return found;
}

bool Alive(pid_t pid) {
    return RunningProcessParents().count(pid) > 0;
}

class ShellProcessTree : public testing::Test {
  protected:
    // A conversion that reads its input at its own pace, so that it runs for half a minute; the
    // command after it keeps the interpreter between the program and the tool.
    QString SlowJob() {
        const QString tone = fixtures::makeTone(dir_.path(), "tone.wav", 30);
        return "\"" + QCoreApplication::applicationDirPath() + "/ffmpeg\" -y -re -i \"" + tone +
               "\" -acodec libmp3lame -f mp3 \"" + Output() + "\"; echo after";
    }
    QString Output() const { return dir_.filePath("out.mp3"); }
    QStringList Files() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Waits for the interpreter's tool and ffmpeg; they come with the interpreter first.
    static std::vector<pid_t> Tree(pid_t interpreter) {
        std::vector<pid_t> tree;
        WaitUntil(
            [&] {
                tree = Descendants(interpreter);
                return tree.size() >= 2;
            },
            20000);
        tree.insert(tree.begin(), interpreter);
        return tree;
    }

    // Waits for every process of the tree to end; says which did not.
    static testing::AssertionResult AllEnd(const std::vector<pid_t>& tree) {
        const auto living = [&] {
            QStringList names;
            for (pid_t pid : tree) {
                QFile stat(QString("/proc/%1/stat").arg(pid));
                if (Alive(pid) && stat.open(QIODevice::ReadOnly))
                    names << QString::fromUtf8(stat.readAll()).simplified();
            }
            return names;
        };
        if (WaitUntil([&] { return living().isEmpty(); }, 30000))
            return testing::AssertionSuccess();
        return testing::AssertionFailure()
               << "still running: " << living().join(" | ").toStdString();
    }

    QTemporaryDir dir_;
};

TEST_F(ShellProcessTree, EndsTogetherWhicheverPartEnds) {
    enum Ending { Closed, InterpreterKilled, ToolKilled, FfmpegKilled };
    // A tool killed outright cannot remove its unfinished file: that case comes last.
    const std::pair<const char*, Ending> cases[] = {{"closed", Closed},
                                                    {"interpreter killed", InterpreterKilled},
                                                    {"ffmpeg killed", FfmpegKilled},
                                                    {"tool killed", ToolKilled}};
    const QString job = SlowJob();
    for (const auto& [what, ending] : cases) {
        SCOPED_TRACE(what);
        auto holder = ShellHolder::Make();
        fw::Shell& shell = *holder->shell;
        bool completed = false;
        shell.Completed = [&] { completed = true; };
        shell.SetMode(fw::Shell::Asynchronous);
        shell.Execute(job);
        const std::vector<pid_t> tree = Tree(static_cast<pid_t>(shell.ProcessId()));
        ASSERT_EQ(tree.size(), 3u) << "interpreter, tool and ffmpeg";
        if (ending == Closed)
            shell.Close();
        else
            kill(tree[ending - InterpreterKilled], SIGKILL);
        EXPECT_TRUE(AllEnd(tree));
        if (ending != Closed) EXPECT_TRUE(WaitUntil([&] { return completed; }));
        EXPECT_FALSE(QFile::exists(Output()));
        if (ending != ToolKilled) EXPECT_EQ(Files(), QStringList{"tone.wav"});
    }
}

TEST_F(ShellProcessTree, EndsWhenTheProgramEnds) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("SHELL_TREE_JOB", SlowJob());
    program.setProcessEnvironment(environment);
    program.start(QCoreApplication::applicationFilePath(),
                  {"--gtest_also_run_disabled_tests",
                   "--gtest_filter=ShellProcessTree.DISABLED_ProgramRunningAJob"});
    QByteArray said;
    ASSERT_TRUE(WaitUntil(
        [&] {
            said += program.readAllStandardOutput();
            return said.contains("interpreter=") && said.endsWith("\n");
        },
        20000))
        << said.toStdString();
    const pid_t interpreter = said.mid(said.indexOf("interpreter=") + 12).trimmed().toInt();
    const std::vector<pid_t> tree = Tree(interpreter);
    ASSERT_EQ(tree.size(), 3u);
    program.kill(); // the program ends without any chance to close its shell
    program.waitForFinished(10000);
    EXPECT_TRUE(AllEnd(tree));
    EXPECT_EQ(Files(), QStringList{"tone.wav"});
}

// Run by the test above as the program that owns a job.
TEST_F(ShellProcessTree, DISABLED_ProgramRunningAJob) {
    auto holder = ShellHolder::Make();
    holder->shell->SetMode(fw::Shell::Asynchronous);
    holder->shell->Execute(qEnvironmentVariable("SHELL_TREE_JOB"));
    printf("interpreter=%lld\n", static_cast<long long>(holder->shell->ProcessId()));
    fflush(stdout);
    WaitUntil([] { return false; }, 60000);
}

} // namespace
