// The keys that key scripts name, as the keyboard gives them.
#pragma once

#include <string>

#include "platform/console.h"

namespace qx::test::keys {

// Give these to keys() or keyAfterPolls(), which hand out each string whole as one key; type()
// would make a key of every single byte.
inline const std::string Enter = key::Enter;
inline const std::string Esc = key::Esc;
inline const std::string Tab = key::Tab;
inline const std::string Backspace = key::Backspace;
inline const std::string Left = key::extended(key::LeftScan);
inline const std::string Right = key::extended(key::RightScan);
// Shift+Tab is built from a scan code, although plain Tab is a key string of its own.
inline const std::string ShiftTab = key::extended(key::ShiftTabScan);
inline const std::string Del = key::extended(key::DelScan);
inline const std::string Ins = key::extended(key::InsScan);
inline const std::string Home = key::extended(key::HomeScan);
inline const std::string End = key::extended(key::EndScan);
inline const std::string Up = key::extended(key::UpScan);
inline const std::string Down = key::extended(key::DownScan);
inline const std::string PgUp = key::extended(key::PgUpScan);
inline const std::string PgDn = key::extended(key::PgDnScan);
inline const std::string F1 = key::extended(key::F1Scan);
// Like Enter and Esc, this key needs no scan code.
inline const std::string CtrlB = key::CtrlB;

}  // namespace qx::test::keys
