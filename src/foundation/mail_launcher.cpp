/*
 * Turns a message into an argument vector and hands it to a program launcher. The command
 * registered for the default mail client is split into arguments first, and only then are its
 * placeholders filled, so blanks or quotes in the message can't create further arguments. Without
 * such a command the message becomes a percent-encoded mailto link for xdg-email. A failed start
 * is reported through the callback in the context and also returned.
 */
#include "foundation/mail_launcher.h"

#include "foundation/language.h"
#include "foundation/program_launcher.h"
#include "foundation/registry.h"
#include "foundation/text.h"

namespace lark {

namespace {

constexpr const char* kMailClientsKey = "SOFTWARE\\Clients\\Mail";
constexpr const char* kMailtoCommand = "\\Protocols\\mailto\\shell\\open\\command";

// Every occurrence of `from`, in any case, replaced by `to`.
std::string ReplaceNoCase(std::string_view text, std::string_view from, std::string_view to) {
    // Offsets found in the lowered copy are used to cut the original, so this relies on ToLower
    // keeping the length of the text.
    const std::string lowerText = ToLower(text);
    const std::string lowerFrom = ToLower(from);
    std::string result;
    size_t pos = 0;
    for (size_t hit; (hit = lowerText.find(lowerFrom, pos)) != std::string::npos;
         pos = hit + from.size()) {
        result.append(text.substr(pos, hit - pos));
        result.append(to);
    }
    result.append(text.substr(pos));
    return result;
}

// Percent-encodes every byte but the unreserved characters of a URL and `alsoKept`.
std::string PercentEncoded(std::string_view text, std::string_view alsoKept = {}) {
    static const char* hex = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, because a negative char would index outside the hex digits: byte 0xC3 gives
        // "%C3", and a blank gives "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~' || alsoKept.find(c) != std::string::npos;
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += hex[byte >> 4];
            encoded += hex[byte & 0x0F];
        }
    }
    return encoded;
}

std::string RegisteredCommand(Registry& registry) {
    const std::string client = registry.ReadRegValue(RegRoot::LocalMachine, kMailClientsKey, "");
    // A default value of blanks counts as no client, which leads to the xdg-email fallback.
    if (Trim(client).empty()) {
        return "";
    }
    return registry.ReadRegValue(RegRoot::LocalMachine,
                                 std::string(kMailClientsKey) + "\\" + client + kMailtoCommand, "");
}

}  // namespace

std::vector<std::string> MailCommand(const MailMessage& mail, Registry& registry,
                                     const EnvironmentLookup& environment) {
    std::vector<std::string> arguments = SplitCommandLine(RegisteredCommand(registry));
    if (arguments.empty()) {
        return {"xdg-email", "mailto:" + PercentEncoded(mail.address, "@+,") +
                                 "?subject=" + PercentEncoded(mail.subject) +
                                 "&body=" + PercentEncoded(mail.body)};
    }
    const std::string link = mail.address + "?subject=" + mail.subject + "&body=" + mail.body;
    const std::string programFiles = environment ? environment("ProgramFiles") : "";
    for (std::string& argument : arguments) {
        // The message goes in last, so a "%ProgramFiles%" typed in its subject or body stays as
        // written.
        argument = ReplaceAll(ReplaceNoCase(argument, "%ProgramFiles%", programFiles), "%1", link);
    }
    return arguments;
}

int LaunchMail(const MailMessage& mail, const MailLaunchContext& context) {
    const int error =
        context.launcher.Start(MailCommand(mail, context.registry, context.environment));
    // The callback may be empty; the caller still learns of the failure from the returned number.
    if (error != 0 && context.showFailure) {
        context.showFailure(context.texts.text("Messages.s11"));
    }
    return error;
}

}  // namespace lark
