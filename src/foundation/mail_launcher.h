#pragma once
// Opening a new message in the user's mail program, addressed and filled in.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/environment.h"

namespace lark {

class LanguageTexts;
class ProgramLauncher;
class Registry;

struct MailMessage {
    std::string address;
    std::string subject;
    std::string body;
};

// What a launch needs of its surroundings.
struct MailLaunchContext {
    Registry& registry;
    EnvironmentLookup environment;
    ProgramLauncher& launcher;
    const LanguageTexts& texts;
    // Shows a failure to the user (the window: a box with the critical icon and the title
    // Larkspire; the command line: standard error).
    std::function<void(const std::string& message)> showFailure;
};

// The arguments that open the message: the command registered for mailto links of the
// default mail program (HKEY_LOCAL_MACHINE SOFTWARE\Clients\Mail), split into arguments,
// with %ProgramFiles% and %1 (the address, "?subject=", the subject, "&body=", the body)
// replaced inside each argument, so that no text of the message can change where an
// argument ends. Without a registered command: xdg-email with a mailto link whose parts
// are percent-encoded.
std::vector<std::string> MailCommand(const MailMessage& mail, Registry& registry,
                                     const EnvironmentLookup& environment);

// Starts the mail program. 0 when it was started; otherwise the error number, after
// showing Messages.s11.
int LaunchMail(const MailMessage& mail, const MailLaunchContext& context);

}  // namespace lark
