#include "foundation/builtin_texts.h"

namespace lark {

const IniDocument& BuiltinTexts() {
    static const IniDocument texts(EmbeddedEnglishFile());
    return texts;
}

}  // namespace lark
