/*
 * Carries out the abandoning cutter: work runs on FaultyFileOps over real shell operations, and
 * once the operation count reaches stopAfter an exception unwinds the work, which run reports as
 * false.
 */
#include "tests/update/CutShort.h"

#include "tests/update/FaultyFileOps.h"

namespace {
struct Abandoned {};

class AbandoningCutter : public Cutter {
public:
    const char* name() const override { return "abandoned"; }
    bool run(const std::function<void(FileOperations&)>& work, int stopAfter) override {
        ShellFileOps shell;
        FaultyFileOps ops(shell);
        ops.afterEach = [stopAfter](int index) {
            if (index >= stopAfter)
                throw Abandoned{};
        };
        try {
            work(ops);
            return true;
        } catch (const Abandoned&) {
            return false;
        }
    }
};
}  // namespace

std::unique_ptr<Cutter> abandoningCutter() { return std::make_unique<AbandoningCutter>(); }
