#include "compiler/source_search.h"

#include <gtest/gtest.h>

namespace lark {
namespace {

// A rooted name is looked for where it says, never inside the project or the macro
// folders; a plain name gets the module extension when it has none.
TEST(SplitSourceName, RootedNamesStandAsWrittenOnEverySystem) {
    struct Case {
        const char* written;
        bool absolute;
    };
    const Case cases[] = {
        {"road.lkm", false},
        {"lib/road", false},
        {"..\\lib\\road.lkm", false},
        {"/lib/road.lkm", true},
        {"\\lib\\road.lkm", true},
#ifdef _WIN32
        {"C:\\lib\\road.lkm", true},
        {"C:road.lkm", true},
        {"\\\\server\\share\\road.lkm", true},
#endif
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SplitSourceName(c.written).absolute, c.absolute) << c.written;
    }
    const SourceName plain = SplitSourceName("lib/road");
    EXPECT_EQ(plain.base, "road");
    EXPECT_EQ(plain.extension, "lkm");
}

}  // namespace
}  // namespace lark
