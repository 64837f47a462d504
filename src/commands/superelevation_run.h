#pragma once
// What superelevation and pls keep from one call to the next within a run.

#include <string>

#include "compiler/command_table.h"

namespace lark {

struct SuperelevationRun : CommandState {
    // The reports of the run's superelevation commands, shown by the variables viewer.
    std::string report;
    // The number of the next string label S000, S001, ... that the diagram of pls draws
    // with; restarted for every entry of the run list.
    int nextDiagramLabel = 0;

    void startRun() override { report.clear(); }
    void startEntry() override { nextDiagramLabel = 0; }
};

// The reports of the run so far; "" before the first superelevation.
inline std::string SuperelevationReports(const CommandTable& commands) {
    const SuperelevationRun* run = commands.findState<SuperelevationRun>();
    return run != nullptr ? run->report : std::string();
}

}  // namespace lark
