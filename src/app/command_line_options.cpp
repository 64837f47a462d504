#include "app/command_line_options.h"

#include <cstddef>

#include "compiler/identifier.h"

namespace lark {

namespace {

using Action = CommandLineOptions::Action;

// Starts from a fresh value, so nothing gathered before the mistake reaches the caller.
CommandLineOptions Refused(const char* key, const std::string& argument) {
    CommandLineOptions refused;
    refused.action = Action::Refused;
    refused.refusalKey = key;
    refused.refusalArgument = argument;
    return refused;
}

// A lone "-" is not an option and so begins the entry.
bool IsOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-';
}

// The options that stand alone on the command line, each with its values.
bool IsAloneOption(const std::string& arg) {
    return arg == "--draw" || arg == "--long-section" || arg == "--select";
}

// The long options that take a value: the alone ones, and --origins FILE.
bool IsValueOption(const std::string& arg) {
    return IsAloneOption(arg) || arg == "--origins";
}

// The long options that take no value, so that --option=value is refused for them.
bool IsFlagOption(const std::string& arg) {
    for (const char* flag : {"--help", "--version", "--compile-only", "--no-wait", "--trace",
                             "--message-box", "--no-message-box"}) {
        if (arg == flag) {
            return true;
        }
    }
    return false;
}

// "--option=value" as the two words "--option" "value", up to "--", as getopt_long reads
// them; the name of a flag given a value instead, when there is one.
std::vector<std::string> SplitLongValues(const std::vector<std::string>& args,
                                         std::string& flagWithValue) {
    std::vector<std::string> words;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            words.insert(words.end(), args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
            break;
        }
        const size_t equals = arg.find('=');
        if (arg.rfind("--", 0) != 0 || equals == std::string::npos) {
            words.push_back(arg);
            continue;
        }
        const std::string name = arg.substr(0, equals);
        if (IsValueOption(name)) {
            words.push_back(name);
            words.push_back(arg.substr(equals + 1));
            continue;
        }
        if (IsFlagOption(name) && flagWithValue.empty()) {
            flagWithValue = name;
        }
        words.push_back(arg);
    }
    return words;
}

// "name=value" into the options; false when it is no assignment.
bool AddAssignment(CommandLineOptions& options, const std::string& text) {
    // The first equals sign divides name and value: "a=b=c" gives a the value "b=c", and "a="
    // gives it an empty one.
    const size_t equals = text.find('=');
    if (equals == std::string::npos || !IsAssignableName(text.substr(0, equals))) {
        return false;
    }
    options.assignments.push_back({text.substr(0, equals), text.substr(equals + 1)});
    return true;
}

}  // namespace

bool IsAssignableName(const std::string& name) {
    // A name that begins with a digit would read as a number in every expression.
    if (name.empty() || (name[0] >= '0' && name[0] <= '9')) {
        return false;
    }
    for (char c : name) {
        if (!IsIdentifierByte(c)) {
            return false;
        }
    }
    return true;
}

CommandLineOptions ParseCommandLine(const std::vector<std::string>& given) {
    std::string flagWithValue;
    const std::vector<std::string> args = SplitLongValues(given, flagWithValue);
    if (!flagWithValue.empty()) {
        return Refused("Cli.noValue", flagWithValue);
    }
    CommandLineOptions options;
    if (!args.empty() && args[0] == "--draw") {
        if (args.size() != 3) {
            return Refused("Cli.drawArguments", "");
        }
        options.action = Action::Draw;
        options.drawing = args[1];
        options.drawingFile = args[2];
        return options;
    }
    if (!args.empty() && args[0] == "--long-section") {
        if (args.size() != 2) {
            return Refused("Cli.longSectionArguments", "");
        }
        options.action = Action::LongSection;
        options.document = args[1];
        return options;
    }
    // A desktop entry's "--select %f" started without a file is the window alone.
    if (!args.empty() && args[0] == "--select") {
        if (args.size() > 2) {
            return Refused("Cli.selectArguments", "");
        }
        options.selected = args.size() == 2 ? args[1] : "";
        return options;
    }
    size_t i = 0;
    for (; i < args.size() && IsOption(args[i]); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help" || arg == "-h") {
            options.action = Action::Help;
            return options;
        }
        if (arg == "--version") {
            options.action = Action::Version;
            return options;
        }
        if (IsAloneOption(arg)) {
            return Refused("Cli.alone", arg);
        }
        if (arg == "--compile-only") {
            options.compileOnly = true;
        } else if (arg == "--no-wait") {
            options.noWait = true;
        } else if (arg == "--message-box") {
            options.messageBox = CommandLineOptions::MessageBox::Always;
        } else if (arg == "--no-message-box") {
            options.messageBox = CommandLineOptions::MessageBox::Never;
        } else if (arg == "--trace") {
            options.trace = true;
        } else if (arg == "--origins") {
            if (i + 1 >= args.size()) {
                return Refused("Cli.originsArgument", "");
            }
            options.originsFile = args[++i];
        } else if (arg.rfind("-W", 0) == 0) {
            const bool separate = arg == "-W" && i + 1 < args.size();
            const std::string value = separate ? args[i + 1] : arg.substr(2);
            if (value != "none" && value != "error") {
                return Refused("Cli.badWarnings", value);
            }
            options.warnings = value;
            i += separate ? 1 : 0;
        } else if (arg == "-D") {
            if (i + 1 >= args.size() || !AddAssignment(options, args[i + 1])) {
                return Refused("Cli.badAssignment", i + 1 < args.size() ? args[i + 1] : "");
            }
            ++i;
        } else if (arg.rfind("-D", 0) == 0) {
            if (!AddAssignment(options, arg.substr(2))) {
                return Refused("Cli.badAssignment", arg.substr(2));
            }
        } else {
            return Refused("Cli.unknownOption", arg);
        }
    }
    for (size_t word = i; word < args.size(); ++word) {
        // An option after the entry would silently become part of the entry's name.
        const std::string& arg = args[word];
        if (IsFlagOption(arg) || IsValueOption(arg) || arg.rfind("-D", 0) == 0 ||
            arg.rfind("-W", 0) == 0) {
            return Refused("Cli.optionAfterEntry", arg);
        }
        options.entry += (word > i ? " " : "") + arg;
    }
    if (!options.entry.empty()) {
        options.action = Action::Run;
    } else if (options.compileOnly || !options.assignments.empty()) {
        return Refused("Cli.needsSource", options.compileOnly ? "--compile-only" : "-D");
    }
    return options;
}

}  // namespace lark
