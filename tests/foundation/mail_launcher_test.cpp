/*
 * Checks how a mail message becomes the argument list of a program to start. MailCommand looks in
 * the registry for a mail client and its mailto command; if either is absent it falls back to
 * xdg-email with an escaped mailto link. LaunchMail hands the arguments to a launcher and reports
 * a failure through a callback. A fake registry, a fixed environment and a recording launcher
 * stand in for the system, so no mail program is started.
 */
#include "foundation/mail_launcher.h"

#include <gtest/gtest.h>

#include "foundation/language.h"
#include "foundation/program_launcher.h"
#include "support/test_support.h"

namespace lark {
namespace {

using Arguments = std::vector<std::string>;

constexpr const char* kClients = "SOFTWARE\\Clients\\Mail";

class RecordingLauncher : public ProgramLauncher {
  public:
    // Records the call even when an error is set, so a test can count failed attempts too.
    int Start(const Arguments& arguments) override {
        started.push_back(arguments);
        return error;
    }
    std::vector<Arguments> started;
    int error = 0;
};

// Compares the name exactly, so the %programfiles% case passes only if MailCommand asks for the
// variable in the spelling ProgramFiles.
std::string Environment(std::string_view name) {
    return name == "ProgramFiles" ? "C:\\Program Files" : "";
}

// Two default values are needed: the one under the clients key names the client, and that name is
// part of the path under which its command is found.
void RegisterMail(test::FakeRegistry& registry, const std::string& command) {
    registry.values[kClients][""] = "Mailer";
    registry
        .values[std::string(kClients) + "\\Mailer\\Protocols\\mailto\\shell\\open\\command"][""] =
        command;
}

const MailMessage kMail{"a@b.hu", "Larkspire 2.0", "Hello, \"world\" & more"};
// In a registered command the link goes in unescaped and without the mailto: prefix. Its quotes
// and blanks split nothing, because it is filled into arguments that are already separated.
const std::string kLink = "a@b.hu?subject=Larkspire 2.0&body=Hello, \"world\" & more";

TEST(MailCommand, FillsTheRegisteredCommandInsideItsArguments) {
    struct Case {
        const char* command;
        Arguments arguments;
    };
    const Case cases[] = {
        {R"("%ProgramFiles%\Mailer\mailer.exe" -compose "%1")",
         {R"(C:\Program Files\Mailer\mailer.exe)", "-compose", kLink}},
        // The program folder is substituted after splitting, so its blank splits nothing.
        {R"(%programfiles%\Mailer\mailer.exe /mailurl:%1 /q)",
         {R"(C:\Program Files\Mailer\mailer.exe)", "/mailurl:" + kLink, "/q"}},
    };
    for (const Case& c : cases) {
        test::FakeRegistry registry;
        RegisterMail(registry, c.command);
        EXPECT_EQ(MailCommand(kMail, registry, Environment), c.arguments) << c.command;
    }
}

TEST(MailCommand, WithoutARegisteredCommandOpensAMailtoLink) {
    // Holds bytes that would break a link: & would start a new field and # a fragment. They are
    // escaped byte by byte, \xF5 as %F5 and CR LF as %0D%0A, while the plus sign and @ of the
    // address stay.
    const MailMessage mail{"a+b@c.hu", "L\xF5 2.0?", "x&y=z\r\n#1 100%"};
    const Arguments expected = {"xdg-email",
                                "mailto:a+b@c.hu?subject=L%F5%202.0%3F"
                                "&body=x%26y%3Dz%0D%0A%231%20100%25"};
    test::FakeRegistry nothing;
    EXPECT_EQ(MailCommand(mail, nothing, Environment), expected);

    test::FakeRegistry clientOnly;  // a client without a mailto command
    clientOnly.values[kClients][""] = "Mailer";
    EXPECT_EQ(MailCommand(mail, clientOnly, Environment), expected);
}

TEST(LaunchMail, StartsTheCommandOrShowsTheFailure) {
    test::FakeRegistry registry;
    RegisterMail(registry, "mailer.exe %1");
    RecordingLauncher launcher;
    const LanguageTexts texts(test::EnglishLanguageFile());
    std::vector<std::string> shown;
    const MailLaunchContext context{registry, Environment, launcher, texts,
                                    [&](const std::string& message) { shown.push_back(message); }};

    EXPECT_EQ(LaunchMail(kMail, context), 0);
    EXPECT_EQ(launcher.started, (std::vector<Arguments>{{"mailer.exe", kLink}}));
    EXPECT_TRUE(shown.empty());

    launcher.error = 2;
    EXPECT_EQ(LaunchMail(kMail, context), 2);
    // Compares the whole list, so the failure must be shown exactly once.
    EXPECT_EQ(shown, std::vector<std::string>{texts.text("Messages.s11")});
    // A missing key also gives an empty text, so without this check the comparison above could
    // pass with nothing to show.
    EXPECT_FALSE(shown.front().empty());
}

}  // namespace
}  // namespace lark
