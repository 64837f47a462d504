// Fuzzes the compiler alone: the source (and the module it may insert) is compiled with the
// test suite's fake MX engine, which only records what it is asked to run. Much faster
// than the embedded engine, so it reaches deeper into the compiler in the same time.

#include <filesystem>
#include <fstream>

#include "compiler/run_list.h"
#include "fuzz_input.h"
#include "support/test_support.h"

namespace {

void WriteWhole(const std::filesystem::path& path, const std::string& content) {
    std::ofstream(path, std::ios::binary) << content;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const lark::fuzz::FuzzFiles files = lark::fuzz::SplitFuzzInput(data, size);
    lark::test::CompilerFixture fx;
    const std::string source = fx.project("inputs/main.lkf");
    WriteWhole(source, files.source);
    WriteWhole(fx.project("inputs/m.lkm"), files.module);
    lark::RunEntries(*fx.compiler, {source});
    lark::SetReady(*fx.compiler);
    return 0;
}
