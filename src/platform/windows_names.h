// What Windows refuses as a file's name, beyond what every system does: the
// device names CON, PRN, AUX, NUL, COM1 to COM9 and LPT1 to LPT9, in any
// case, alone or with an extension (CON.RPT, nul.txt), and names holding
// one of < > : " | ? * or a control character. A call sign such as CON
// would otherwise open the console instead of a report. Pure, so that the
// Linux build tests it too.
#pragma once

#include <string_view>

namespace zelk {

bool WindowsForbidsName(std::string_view entry);

}  // namespace zelk
