#pragma once
// A compiled line's origin as the messages say it, in the words of a compile stop:
// "from sub.lkm line 3 (repetition 7), inserted from t1.lkf line 3".

#include <string>

#include "compiler/line_origins.h"
#include "foundation/language.h"
#include "hosts/mx_engine.h"

namespace lark {

class Compiler;

std::string OriginText(const LanguageTexts& texts, const LineOrigin& origin);

// Why a piece broke off, for the run message, and the lines the engine's run report gets.
struct BrokenOffText {
    std::string message;
    std::string report;  // each line ended with CR LF
};

// The engine's stop at a line of the piece: the line, its number and the engine's reason,
// and on the next line where the line came from when that is known.
BrokenOffText EngineStopText(Compiler& compiler, const MxInputFailure& failure);

// For a run that broke off without the engine naming a line: where the first and the last
// compiled line of the piece came from; empty when the piece held none.
BrokenOffText PieceRangeText(Compiler& compiler);

}  // namespace lark
