/*
 * Turns table fields into crossfall records and puts in the point where a crown has become one
 * straight slope. TableRecord gives each line a type, and AddTableRecord compares it with the last
 * record's type to decide whether a runoff is due. Records have to be added in table order,
 * because each call looks only at the end of the table.
 */
#include "commands/superelevation_table.h"

#include <cmath>
#include <optional>

#include "compiler/number_text.h"

namespace lark {

namespace {

float Percent(std::string_view text) {
    return static_cast<float>(TextToNumber(text) / 100);
}

// The runoff between `previous` and `current` on the side whose crossfall turns: `turning`
// gives that side's crossfall at the crowned record, `change` its change over the pair.
struct RunoffSide {
    // The crowned record's chainage, whether it comes first or second in the pair.
    double crownedChainage;
    float crowned;
    float change;
};

std::optional<double> RunoffChainage(const RunoffSide& side, double pairLength) {
    if (side.change == 0) {
        return std::nullopt;
    }
    return side.crownedChainage - 2.0 * side.crowned * pairLength / side.change;
}

std::string ChainageText(double chainage) {
    return NumberToText(chainage);
}

}  // namespace

SuperRecord TableRecord(double chainage, std::string_view field1, std::string_view field2,
                        double normal) {
    SuperRecord record;
    record.chainage = chainage;
    // The whole field is searched for: "-" is found at 3 and means flat, while "-2.5" is not found
    // and is read as a number.
    const size_t found = field1.empty() ? 0 : std::string_view("^/\\-").find(field1);
    if (found == std::string_view::npos) {
        record.left = Percent(field1);
        record.right = Percent(field2);
        return record;
    }
    const float fall = Percent(field2);
    switch (found) {
        case 0: {
            // The sign of field 2 does not matter here: 2.5 and -2.5 both give -0.025 on each
            // side.
            const float crowned = fall == 0 ? static_cast<float>(normal) : std::fabs(fall);
            record.left = -crowned;
            record.right = -crowned;
            record.type = '^';
            break;
        }
        case 1:
            record.left = -fall;
            record.right = fall;
            record.type = '/';
            break;
        case 2:
            record.left = fall;
            record.right = -fall;
            record.type = '\\';
            break;
        default:
            record.type = '-';
            break;
    }
    return record;
}

void AddTableRecord(std::vector<SuperRecord>& table, const SuperRecord& record,
                    std::vector<CommandNote>& notes) {
    if (table.empty()) {
        table.push_back(record);
        return;
    }
    const SuperRecord previous = table.back();
    const double length = record.chainage - previous.chainage;
    const float changeLeft = record.left - previous.left;
    const float changeRight = record.right - previous.right;
    std::optional<double> at;
    SuperRecord runoff;
    bool turns = true;
    if (previous.type == '^' && record.type == '/') {
        at = RunoffChainage({previous.chainage, previous.right, changeRight}, length);
        // The other side keeps the crown's fall and this one takes its opposite, which makes one
        // straight slope. The chainage 0 is replaced once the position has passed the check.
        runoff = {0, previous.right, -previous.right, '/'};
    } else if (previous.type == '/' && record.type == '^') {
        at = RunoffChainage({record.chainage, record.right, changeRight}, length);
        runoff = {0, record.right, -record.right, '/'};
    } else if (previous.type == '^' && record.type == '\\') {
        at = RunoffChainage({previous.chainage, previous.left, changeLeft}, length);
        runoff = {0, -previous.left, previous.left, '\\'};
    } else if (previous.type == '\\' && record.type == '^') {
        at = RunoffChainage({record.chainage, record.left, changeLeft}, length);
        runoff = {0, -record.left, record.left, '\\'};
    } else {
        turns = false;
    }
    if (turns) {
        const std::string pair =
            ChainageText(previous.chainage) + " - " + ChainageText(record.chainage);
        // A runoff that falls on either record, as when the slope is as steep as the crown, adds
        // neither a record nor a note.
        if (!at) {
            notes.push_back({"Commands.runoffNoChange", pair, ""});
        } else if (*at != previous.chainage && *at != record.chainage) {
            const double low = std::fmin(previous.chainage, record.chainage);
            const double high = std::fmax(previous.chainage, record.chainage);
            if (*at > low && *at < high) {
                runoff.chainage = *at;
                table.push_back(runoff);
            } else {
                // A slope gentler than the crown ends here: 0.015 at 200 after -0.025 at 100 gives
                // a change of 0.04 and a runoff at 225.
                notes.push_back({"Commands.runoffOutside", pair, ChainageText(*at)});
            }
        }
    }
    // The table line goes in last, so the next call compares with it and not with a runoff.
    table.push_back(record);
}

}  // namespace lark
