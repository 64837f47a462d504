#pragma once
// The command trimsection,MODEL: lists the sections of the string `inic`, and deletes the
// points of the segments whose ends lie on strings matching the masks mask1 to mask8 (and
// that are longer than `dist`).

namespace lark {

class CommandTable;

void RegisterTrimSection(CommandTable& table);

}  // namespace lark
