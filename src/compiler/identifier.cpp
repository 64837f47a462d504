#include "compiler/identifier.h"

#include "foundation/text.h"

namespace lark {

bool IsIdentifierByte(char c) {
    const char lower = FoldByte(c);
    if ((lower >= '0' && lower <= '9') || (lower >= 'a' && lower <= 'z') || lower == '_') {
        return true;
    }
    // á é í ó ö ő ú ü ű in Windows-1250; their capitals fold onto them.
    switch (static_cast<unsigned char>(lower)) {
        case 0xE1:
        case 0xE9:
        case 0xED:
        case 0xF3:
        case 0xF6:
        case 0xF5:
        case 0xFA:
        case 0xFC:
        case 0xFB:
            return true;
        default:
            return false;
    }
}

}  // namespace lark
