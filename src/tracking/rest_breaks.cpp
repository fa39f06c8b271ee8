#include "tracking/rest_breaks.h"

#include <cmath>

#include "base/ticks.h"
#include "base/checked_math.h"
#include "settings/pacing_scale.h"

namespace vorlint {

namespace {
// A tick value of 0 means "none"; a schedule that lands on it exactly is moved a millisecond.
int32_t NonZeroTick(int32_t tick) { return tick == 0 ? 1 : tick; }
}  // namespace

int32_t DrawBreakLength(int16_t position, RandomSource& random) {
  // In double precision, so that the length stays below one and a half times the scale: single
  // precision can round the top draw up onto that bound.
  const double seconds = ScaleSeconds(position);
  const double length = static_cast<double>(random.Next()) * seconds + seconds / 2.0;
  return static_cast<int32_t>(std::floor(length * 1000.0));
}

bool RestBreaks::Step(Desktop& desktop, Form& form, RandomSource& random, const SettingsRecord& settings) {
  const int16_t frequency = settings.Option(OptionSlot::Frequency);
  const int16_t duration = settings.Option(OptionSlot::Duration);
  if (frequency <= 0 || duration <= 0) return true;

  if (nextBreakTick_ != 0) {
    if (TicksBetween(nextBreakTick_, desktop.TickCount()) <= 0) return true;  // not yet due
    form.SetLabelCaption(LabelId::Info, "Snoozy");
    ApplyColors(form, kBreakColor);
    const int32_t length = DrawBreakLength(duration, random);
    breakEndTick_ = NonZeroTick(TickAfter(desktop.TickCount(), length));
    nextBreakTick_ = 0;
    return false;
  }
  if (breakEndTick_ != 0) {
    const int32_t left = TicksBetween(desktop.TickCount(), breakEndTick_);
    if (left < 0) {
      form.SetLabelCaption(LabelId::Info, "");
      ApplyColors(form, kAfterBreakColor);
      breakEndTick_ = 0;
      return false;
    }
    form.SetLabelCaption(LabelId::Info, FormatClock(RoundHalfEven(left, 1000)));
    return false;
  }
  nextBreakTick_ = NonZeroTick(TickAfter(desktop.TickCount(), DrawBreakLength(frequency, random)));
  return true;
}

}  // namespace vorlint
