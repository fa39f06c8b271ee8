#include "lcms/lcms_converter.h"
#include "profile_converter.h"

namespace vorlint {

std::unique_ptr<ColorConverter> MakeProfileConverter() { return std::make_unique<LcmsConverter>(); }

}  // namespace vorlint
