#include "compiler/output_channel.h"

namespace lark {

bool OutputChannel::open(const std::string& path, OutputKind kind, Mode mode) {
    file_.close();
    path_ = path;
    kind_ = kind;
    lines_ = 0;
    return file_.open(path_, mode);
}

}  // namespace lark
