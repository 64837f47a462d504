#pragma once
// Opening a file to be written anew, as fopen(path, "wb") does, but cheaply when it is
// written again and again: a program's scratch files (the piece the engine runs next, the
// engine's run report) are rewritten for every piece of a run.
//
// On Linux, cutting a file that holds data down to nothing makes ext4 write the new data
// out when the file is closed (its guard for programs that rewrite a file in place and
// then lose power), a fraction of a millisecond each time. A file that is removed and
// created again has nothing to guard.

#include <cstdio>
#include <string>

namespace lark {

// The file opened for writing from its start, empty; nullptr when it cannot be opened. A
// regular file with data, of this user and group, that only this name links to and that
// may be written is removed and created again with the same permissions; any other (a
// symbolic link, a file with a second name, one that may not be written or removed) is
// cut down in place as fopen does, and so is every file on Windows.
std::FILE* OpenFileAnew(const std::string& path);

}  // namespace lark
