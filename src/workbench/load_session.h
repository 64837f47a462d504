#pragma once
// The second half of the start: what the session reads from the MX engine and the
// settings once the engine is there.

#include "foundation/session.h"

namespace lark {

class MxEngine;
class ProcessTable;

// Opens the MX session and reads the project and macro folders, the engine's command
// line (read when first asked for) and the save settings.
void LoadSession(Session& session, MxEngine& mx, ProcessTable& processes);

}  // namespace lark
