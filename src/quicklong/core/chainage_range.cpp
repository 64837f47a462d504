#include "quicklong/core/chainage_range.h"

#include "foundation/language.h"
#include "hosts/mx_engine.h"
#include "quicklong/core/field_checks.h"

namespace lark {

std::optional<ChainageRange> ReadChainageRange(MxEngine& mx, const std::string& model,
                                               const std::string& geometry) {
    MxStringInfo info{};
    if (mx.getStringInfo(model, geometry, info) != 0) {
        return std::nullopt;
    }
    const auto points = static_cast<int32_t>(info[4]);
    MxPointNumbers numbers{};
    MxPointTexts texts;
    ChainageRange range;
    if (mx.getStringPoint(model, geometry, 1, numbers, texts) == 0) {
        range.start = numbers[3];
    }
    if (mx.getStringPoint(model, geometry, points, numbers, texts) == 0) {
        range.end = numbers[3];
    }
    mx.getStringInfo(model, geometry, info);
    return range;
}

std::vector<std::string> ChainageRangeRefusals(const LanguageTexts& texts,
                                               const LkdDocument& document,
                                               const ChainageRange& range) {
    const std::string rangeText = ChainageRangeText(range.start, range.end);
    std::vector<std::string> refusals;
    if (!ChainageAccepted(document.value("XS"), range.start, range.end)) {
        refusals.push_back(texts.text("Messages5.s1", rangeText));
    }
    if (!ChainageAccepted(document.value("XE"), range.start, range.end)) {
        refusals.push_back(texts.text("Messages5.s2", rangeText));
    }
    return refusals;
}

}  // namespace lark
