#pragma once
// The directives that send ordinary lines to an AutoCAD script, a MicroStation key-in file
// or a print file instead of the MX input, and back.

#include "compiler/directives.h"

namespace lark {

LineResult BeginScript(Compiler& compiler, OpenSource& source, const LineFields& fields);
LineResult BeginKeyin(Compiler& compiler, OpenSource& source, const LineFields& fields);
LineResult BeginPrint(Compiler& compiler, OpenSource& source, const LineFields& fields);
// endscript, endkey-in and endprint: the block is flushed and the MX input goes on.
LineResult EndBlock(Compiler& compiler, OpenSource& source, const LineFields& fields);

// A source that ends inside a block: the block is closed as if its end directive stood at
// the end, so a script or key-in file is played and the MX input gets its frame back. A
// compile that stopped inside a block only has the block file closed.
void CloseOpenBlock(Compiler& compiler);

}  // namespace lark
