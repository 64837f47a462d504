#include "compiler/file_commands.h"

#include "foundation/file_copy.h"
#include "foundation/text.h"

#include <filesystem>
#include <optional>

#include "compiler/compiler.h"
#include "compiler/flush_output.h"
#include "compiler/line_fields.h"
#include "compiler/output_lines.h"
#include "compiler/print_file_name.h"
#include "compiler/project_files.h"
#include "compiler/run_target.h"

namespace lark {

namespace {

namespace fs = std::filesystem;

// The path of a name the source gives; nullopt (with the compile failed) for a name
// outside the project folder, or one that leads out of it through a link.
std::optional<fs::path> ProjectFile(Compiler& compiler, const std::string& name) {
    const Result<ProjectPath, NameFault> named = FileCommandName(name);
    Result<fs::path, NameFault> file =
        named ? named->in(compiler.session.projectDir) : Failure{named.error()};
    if (!file) {
        compiler.fail(
            NameFaultText(compiler.session.texts, file.error(), name, "Output.fileOutside"));
        return std::nullopt;
    }
    return std::move(file).value();
}

// The same for a file the command deletes or writes: none of the program's own files (the
// engine's database, the saved files, the run report) and no source the run has open.
std::optional<fs::path> ChangedProjectFile(Compiler& compiler, const std::string& name) {
    std::optional<fs::path> path = ProjectFile(compiler, name);
    if (path) {
        if (const std::optional<std::string> refusal = ChangedFileRefusal(compiler, name)) {
            compiler.fail(*refusal);
            return std::nullopt;
        }
    }
    return path;
}

void WriteFailureNotes(Compiler& compiler, const char* key, const std::error_code& error,
                       const std::string& files) {
    WriteNote(compiler, compiler.text(key) + " (" + error.message() + ")");
    WriteNote(compiler, files);
}

std::error_code Delete(const fs::path& path) {
    std::error_code error;
    if (fs::is_directory(path, error)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (!fs::remove(path, error) && !error) {
        error = std::make_error_code(std::errc::no_such_file_or_directory);
    }
    return error;
}

// Whether two existing paths name one file.
bool SameFile(const fs::path& a, const fs::path& b, std::error_code& error) {
#ifdef _WIN32
    // The C library of Windows gives every file the inode 0, so equivalent() would call
    // any two files of a drive the same and copyfile would silently copy nothing.
    return EqualsNoCase(fs::weakly_canonical(a, error).string(),
                        fs::weakly_canonical(b, error).string());
#else
    return fs::equivalent(a, b, error);
#endif
}

std::error_code Copy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (fs::is_directory(from, error) || fs::is_directory(to, error)) {
        return std::make_error_code(std::errc::is_a_directory);
    }
    if (fs::exists(to, error) && SameFile(from, to, error)) {
        return {};  // copying a file onto itself would only empty it
    }
    if (to.has_parent_path()) {
        fs::create_directories(to.parent_path(), error);
    }
    return CopyFileOver(from, to);
}

LineResult StopIfStopped(const Compiler& compiler) {
    return compiler.stopped() ? LineResult::Return : LineResult::Next;
}

}  // namespace

LineResult KillFile(Compiler& compiler, OpenSource&, const LineFields& fields) {
    const std::optional<fs::path> path = ChangedProjectFile(compiler, fields[1]);
    FlushOutput(compiler);
    if (!path || compiler.stopped()) {
        return LineResult::Return;
    }
    if (!compiler.target().mayChangeFile(compiler, fields[1])) {
        return LineResult::Next;
    }
    if (const std::error_code error = Delete(*path)) {
        WriteFailureNotes(compiler, "Outputs.s1", error, compiler.session.projectDir + fields[1]);
        FlushOutput(compiler);
    }
    return StopIfStopped(compiler);
}

LineResult CopyFile(Compiler& compiler, OpenSource&, const LineFields& fields) {
    const std::optional<fs::path> from = ProjectFile(compiler, fields[1]);
    const std::optional<fs::path> to =
        from ? ChangedProjectFile(compiler, fields[2]) : std::nullopt;
    FlushOutput(compiler);
    if (!to || compiler.stopped()) {
        return LineResult::Return;
    }
    if (!compiler.target().mayChangeFile(compiler, fields[2])) {
        return LineResult::Next;
    }
    if (const std::error_code error = Copy(*from, *to)) {
        const std::string& dir = compiler.session.projectDir;
        WriteFailureNotes(compiler, "Outputs.s2", error, dir + fields[1] + "," + dir + fields[2]);
    }
    return StopIfStopped(compiler);
}

}  // namespace lark
