#pragma once
// The fake CAD applications. AutoCAD: Documents (Count, Add), ActiveDocument, Visible,
// GetAcadState().IsQuiescent; a drawing with GetVariable, SetVariable (in the variable's
// own type: FILEDIA is a whole number) and SendCommand, whose commands are carried out
// only once `settle` has passed since they were sent, as the real one works through its
// queue: a script is read and logged line by line, the AutoLISP text that stores a value
// in USERS5 stores it. MicroStation: CadInputQueue.SendCommand, whose key-in file
// ("@path") is read and logged.

#include <oaidl.h>

namespace fake {

// `settleMilliseconds` < 0: never quiescent.
IDispatch* MakeAutoCadApplication(long settleMilliseconds);
IDispatch* MakeMicroStationApplication();

}  // namespace fake
