/*
 * Carries out the process cutter: the work runs in a forked child whose FaultyFileOps calls
 * _Exit(0) once stopAfter operations are counted, while the parent waits to learn how the child
 * ended.
 */
#include "tests/update/CutShort.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "tests/update/FaultyFileOps.h"

namespace {
// Exit status the child gives only when the work returns by itself; a cut child exits with 0,
// which run turns into false.
constexpr int EndedByItself = 3;

class ProcessCutter : public Cutter {
public:
    const char* name() const override { return "process ended"; }
    bool run(const std::function<void(FileOperations&)>& work, int stopAfter) override {
        pid_t child = ::fork();
        if (child == 0) {
            ShellFileOps shell;
            FaultyFileOps ops(shell);
            ops.afterEach = [stopAfter](int index) {
                if (index >= stopAfter)
                    std::_Exit(0);
            };
            work(ops);
            std::_Exit(EndedByItself);
        }
        int status = 0;
        EXPECT_GT(child, 0);
        EXPECT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status));
        return WIFEXITED(status) && WEXITSTATUS(status) == EndedByItself;
    }
};
}  // namespace

std::unique_ptr<Cutter> processCutter() { return std::make_unique<ProcessCutter>(); }
