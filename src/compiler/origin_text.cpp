#include "compiler/origin_text.h"

#include "compiler/compiler.h"

namespace lark {

namespace {

// As many links as a compile stop shows of a long chain, at either end.
constexpr size_t kChainEndsShown = 3;

// One pass, so that a placeholder inside a value is left as it is.
std::string FillThree(std::string_view text, std::string_view first, std::string_view second,
                      std::string_view third) {
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (text[i] == '%' && next >= '1' && next <= '3') {
            result += next == '1' ? first : next == '2' ? second : third;
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

// What the link above says of the line below it: the repetition it was compiled in.
std::string RepetitionText(const LanguageTexts& texts, const OriginLink& above) {
    if (above.repetition == 0) {
        return {};
    }
    const std::string repetition = std::to_string(above.repetition);
    return " " + (above.dataLine != 0 ? FillThree(texts.text("Compiler.originDataLine"), repetition,
                                                  std::to_string(above.dataLine), above.file)
                                      : texts.text("Compiler.originRepetition", repetition));
}

}  // namespace

std::string OriginText(const LanguageTexts& texts, const LineOrigin& origin) {
    if (origin.empty()) {
        return {};
    }
    const size_t links = origin.size() - 1;  // the insertions
    const bool shortened = links > 2 * kChainEndsShown + 1;
    std::string text =
        texts.text("Compiler.originFrom", origin[0].file, std::to_string(origin[0].line));
    for (size_t link = 1; link < origin.size(); ++link) {
        const bool shown = !shortened || link <= kChainEndsShown || link > links - kChainEndsShown;
        if (shown || link == kChainEndsShown + 1) {
            text += RepetitionText(texts, origin[link]);
        }
        if (shown) {
            text += texts.text("Compiler.insertedFrom", origin[link].file,
                               std::to_string(origin[link].line));
        } else if (link == kChainEndsShown + 1) {
            text += texts.text("Compiler.insertionsLeftOut",
                               std::to_string(links - 2 * kChainEndsShown));
        }
    }
    return text;
}

BrokenOffText EngineStopText(Compiler& compiler, const MxInputFailure& failure) {
    BrokenOffText text{FillThree(compiler.session.texts.text("Compiler.engineStopAt"),
                                 std::to_string(failure.lineNumber), compiler.quote(failure.line),
                                 compiler.quote(failure.reason)),
                       {}};
    const auto origin = compiler.origins().find(static_cast<uint32_t>(failure.lineNumber));
    compiler.origins().setStopPlace(origin ? std::optional<OriginLink>(origin->front())
                                           : std::nullopt);
    if (origin) {
        text.message += "\n" + OriginText(compiler.session.texts, *origin);
        text.report = "Source: " + OriginText(LanguageTexts(), *origin) + "\r\n";
    }
    return text;
}

BrokenOffText PieceRangeText(Compiler& compiler) {
    const auto range = compiler.origins().range();
    if (!range) {
        return {};
    }
    const LanguageTexts& texts = compiler.session.texts;
    const LanguageTexts english;  // the report's own language
    return {compiler.text("Compiler.pieceFirst", OriginText(texts, range->first)) + "\n" +
                compiler.text("Compiler.pieceLast", OriginText(texts, range->second)),
            "Source of the piece's first line: " + OriginText(english, range->first) +
                "\r\nSource of its last line: " + OriginText(english, range->second) + "\r\n"};
}

}  // namespace lark
