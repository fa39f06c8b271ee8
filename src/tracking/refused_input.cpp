#include "tracking/refused_input.h"

namespace vorlint {

void ReportRefusedInput(Form& form, MouseActuation& mouse, int32_t wait) {
  if (!mouse.IsRunning()) return;
  form.ReportInfo(kInputRefusedCaption);
  mouse.WaitMs(wait);
}

}  // namespace vorlint
