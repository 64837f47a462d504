#pragma once
// The superelevation table: chainages with the crossfalls of both sides, and the runoff
// records put in where the carriageway turns between a crowned section and a one-way slope.

#include <string>
#include <string_view>
#include <vector>

#include "commands/command_note.h"

namespace lark {

struct SuperRecord {
    double chainage = 0;
    float left = 0;  // crossfall as a ratio; negative falls away from the master string
    float right = 0;
    char type = ' ';  // ' ' explicit, '^' crowned, '/' rising to the right, '\' falling, '-' flat
};

// The crossfalls of one table line from its fields 1 and 2. Field 1 is looked up in the
// text "^/\-" (an empty field 1 is crowned); a field 1 not found there is the left
// crossfall in percent and field 2 the right one. A crowned line falls by |field 2|
// percent on both sides, or by `normal` (a ratio) when field 2 is 0 or empty.
SuperRecord TableRecord(double chainage, std::string_view field1, std::string_view field2,
                        double normal);

// Appends the record to the table, with a runoff record before it where the previous
// record and this one change between crowned and a one-way slope. A runoff that cannot be
// placed (the crossfalls of the turning side do not change, or the runoff chainage lies
// outside the pair) is left out, and why is added to `notes`.
void AddTableRecord(std::vector<SuperRecord>& table, const SuperRecord& record,
                    std::vector<CommandNote>& notes);

}  // namespace lark
