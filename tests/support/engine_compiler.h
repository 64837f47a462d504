#pragma once
// A compiler whose MX engine is the embedded one, on a fresh program folder whose mx.ini
// names the project folder "project", with strings seeded through GENIO input:
//
//     EngineCompilerFixture fx;
//     fx.seed("DES", {{"MC10", {{1000, 2000, 10, 0}, {1030, 2040, 12, 50}}}});
//     EXPECT_EQ(fx.run("let,c=getchain(DES,MC10,2)\n"), "");
//     EXPECT_EQ(fx.var("c"), "50");
//
// Everything is inline: the test programs pick it up by including this header.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "compiler/apply_one_file.h"
#include "compiler/compiler.h"
#include "compiler/variables.h"
#include "foundation/path_separator.h"
#include "functions/builtin_functions.h"
#include "hosts/embedded_mx/embedded_mx.h"
#include "hosts/scoped_env.h"
#include "support/fake_cad.h"
#include "support/test_support.h"

namespace lark::test {

struct SeedPoint {
    double x = 0;
    double y = 0;
    double z = 0;
    double chainage = 0;
    bool discontinuous = false;  // no segment from this point to the next
    std::string text{};          // the first text value (four characters at most)
};

struct SeedString {
    std::string label;
    std::vector<SeedPoint> points;
};

struct EngineCompilerFixture {
    EngineCompilerFixture(const std::string& mxIniExtra = "") {
        WriteFile(program.file("mx.ini"), "[Project]\r\nfolder=project\r\n" + mxIniExtra);
        mx = std::make_unique<EmbeddedMx>(program.str());
        mx->openSession();
        session.programDir = program.str();
        session.settingsIniPath = program.file("Larkspire.ini");
        session.languageFilePath = EnglishLanguageFile();
        session.texts = LanguageTexts(session.languageFilePath);
        session.projectDir = mx->projectFolder() + kPathSeparator;
        session.saveOnePath = session.projectDir + "complete.inp";
        session.saveSepPrefix = "compiled_";
        hosts = std::make_unique<Hosts>(Hosts{*mx, registry, processes, cad});
        compiler = std::make_unique<Compiler>(session, *hosts);
        RegisterBuiltinFunctions(compiler->functions);
    }
    ~EngineCompilerFixture() { compiler.reset(); }

    // Stores the strings in the model through a GENIO block run by the engine.
    void seed(const std::string& model, const std::vector<SeedString>& strings) {
        std::string input = "geni," + model + "\r\n";
        for (const SeedString& string : strings) {
            input += "080," + string.label + "\r\n";
            for (const SeedPoint& p : string.points) {
                char line[160];
                std::snprintf(line, sizeof line, "%12.3f%12.3f%12.3f%12.3f%48s%-4s%12s%s", p.x, p.y,
                              p.z, p.chainage, "", p.text.c_str(), "", p.discontinuous ? " D" : "");
                input += std::string(line) + "\r\n";
            }
            input += "       0.000       0.000\r\n";
        }
        input += "999\r\n";
        const std::string path = project("inputs/seed.txt");
        WriteFile(path, input);
        ASSERT_EQ(mx->modelCommand("input", {path}), 0) << "the seed input did not run";
    }

    // Runs main.lkf of the project folder as a run-list entry; the run message ("" when
    // the run went through).
    std::string run(const std::string& source) {
        WriteFile(project("main.lkf"), source);
        ApplyOneFile(*compiler, project("main.lkf"));
        return compiler->status().runMessage;
    }
    std::string var(const std::string& name) const { return LookupVariable(*compiler, name); }
    std::string project(const std::string& name) const {
        return InFolder(session.projectDir, name);
    }

    ScopedEnv noProjectVariable{"LARKSPIRE_MX_PROJECT", std::nullopt};
    TempDir program;
    std::unique_ptr<EmbeddedMx> mx;
    FakeRegistry registry;
    FakeProcessTable processes;
    FakeCadHost cad;
    Session session;
    std::unique_ptr<Hosts> hosts;
    std::unique_ptr<Compiler> compiler;
};

}  // namespace lark::test
