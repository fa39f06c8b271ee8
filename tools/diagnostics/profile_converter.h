// The colour library that converts the game's colours into a monitor's profile: Little CMS
// natively, Windows' colour management in the Windows build.
#pragma once

#include <memory>

#include "ports/monitor_colors.h"

namespace vorlint {

std::unique_ptr<ColorConverter> MakeProfileConverter();

}  // namespace vorlint
