// On Windows the last handle on a replaced file frees it without a wait
// for the device, and a held handle would only keep the file from going:
// nothing is held, so nothing is let go of late.
#include "platform/late_release.h"

namespace zelk {

LateRelease::~LateRelease() = default;

void LateRelease::CloseInBackground() {}

int LateRelease::Hold(const std::filesystem::path&) { return -1; }

void LateRelease::Release(int) {}

}  // namespace zelk
