// What a step does when the system refuses the program's mouse input, as Windows does while a
// window of higher integrity is in front: say so, and let the next step try again.
#pragma once

#include <cstdint>

#include "input/mouse_actuation.h"
#include "window/form.h"

namespace vorlint {

constexpr const char* kInputRefusedCaption = "Input refused";

// Shows kInputRefusedCaption and waits `wait` milliseconds. A pause that came while the input
// was under way keeps its "Paused": then nothing is shown and nothing waited.
void ReportRefusedInput(Form& form, MouseActuation& mouse, int32_t wait);

}  // namespace vorlint
