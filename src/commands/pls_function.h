#pragma once
// The function pls(side, start chainage, origin x, horizontal scale, origin y, vertical
// scale, colour, dash value): the superelevation diagram of one side, from the listing
// tmplongsuper + side + ".txt" in the project folder, drawn into the drawing being
// enhanced. Its result is 0; it sets side + "xfall" and side + "zdiff".

namespace lark {

class FunctionTable;

void RegisterPlsFunction(FunctionTable& table);

}  // namespace lark
