#include "color_profile_win.h"
#include "profile_converter.h"

namespace vorlint {

std::unique_ptr<ColorConverter> MakeProfileConverter() { return std::make_unique<win32::MscmsConverter>(); }

}  // namespace vorlint
