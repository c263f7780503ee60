// Linked into every fuzzer: what the code under test logs without the
// program's central object, to the standard error streams, is dropped, so
// that a run's output is libFuzzer's own and not a line per input.
// libFuzzer and the sanitizers write their reports to the descriptor itself.
#include <iostream>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/)
{
    std::cerr.rdbuf(nullptr);
    std::clog.rdbuf(nullptr);
    std::wcerr.rdbuf(nullptr);
    std::wclog.rdbuf(nullptr);
    return 0;
}
