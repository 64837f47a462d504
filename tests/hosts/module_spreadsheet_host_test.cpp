// The host that loads Calc's module on its first call, where no module is to be found: the
// test programs lie in a folder of their own, with no larkspire-spreadsheet.so beside them.

// Built only where the build has Calc's module (the build defines the macro then).
#ifdef LARKSPIRE_SPREADSHEET_MODULE
#include "hosts/spreadsheet_module/module_spreadsheet_host.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace lark {
namespace {

using ::testing::HasSubstr;

TEST(ModuleSpreadsheetHost, WithoutItsModuleEveryCallFailsAndTheErrorNamesTheModule) {
    ModuleSpreadsheetHost host("pipe,name=nobody", "WINDOWS-1250");
    EXPECT_EQ(host.lastError().kind, SpreadsheetError::Kind::None);  // nothing was called
    EXPECT_FALSE(host.attach());
    EXPECT_EQ(host.bindWorkbook("/tmp/book.xls"), nullptr);
    EXPECT_EQ(host.activeWorkbook(), nullptr);
    EXPECT_FALSE(host.runMacro({"Standard", "Module1", "Build"}, {}).has_value());
    EXPECT_FALSE(host.available());
    const SpreadsheetError error = host.lastError();
    EXPECT_EQ(error.kind, SpreadsheetError::Kind::Failed);
    EXPECT_THAT(error.detail, HasSubstr("larkspire-spreadsheet.so"));
}

}  // namespace
}  // namespace lark
#endif
