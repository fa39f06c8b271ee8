/*
 * Parses and formats the numbers that the screenshot subcommands take, and loads the monitor's
 * colour profile. Points and rectangles are comma-separated integers, each checked by Number. A
 * percentage is kept as an exact fraction over a power of ten, so 187.5 is never rounded, and
 * PercentText writes a scale back in that same form.
 */
#include "command_options.h"

#include <charconv>
#include <memory>
#include <vector>

#include "command_io.h"
#include "profile_converter.h"

namespace vorlint {

namespace {
bool Number(std::string_view part, int32_t& value) {
  const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
  return !part.empty() && error == std::errc{} && end == part.data() + part.size();
}
}  // namespace

bool ParsePoint(std::string_view text, Point& point) {
  const size_t comma = text.find(',');
  if (comma == std::string_view::npos) return false;
  return Number(text.substr(0, comma), point.x) && Number(text.substr(comma + 1), point.y);
}

bool ParseRect(std::string_view text, Rect& rect) {
  int32_t parts[4];
  for (int i = 0; i < 4; ++i) {
    // The first three fields end at a comma and the last at the end of the text. A fifth field
    // therefore stays inside the fourth and fails Number.
    const size_t comma = i < 3 ? text.find(',') : text.size();
    if (comma == std::string_view::npos || !Number(text.substr(0, comma), parts[i])) return false;
    text.remove_prefix(i < 3 ? comma + 1 : comma);
  }
  if (parts[2] <= 0 || parts[3] <= 0 || int64_t{parts[0]} + parts[2] > INT32_MAX || int64_t{parts[1]} + parts[3] > INT32_MAX)
    return false;
  // Edges are stored, not the size: "10,20,30,40" becomes left 10, top 20, right 40, bottom 60.
  rect = Rect{parts[0], parts[1], parts[0] + parts[2], parts[1] + parts[3]};
  return true;
}

std::optional<DisplayScale> ParsePercent(std::string_view text, int32_t lowest, int32_t highest) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view decimals = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
  if (whole.empty() || (point != std::string_view::npos && (decimals.empty() || decimals.size() > 3))) return std::nullopt;
  int32_t numerator = 0, denominator = 100;
  for (const std::string_view digits : {whole, decimals})
    for (const char c : digits) {
      // Parsing stops once the number already exceeds highest * 1000, before the next digit could
      // overflow int32. A sign, a second point or any other character fails the digit test.
      if (c < '0' || c > '9' || numerator > highest * 1000) return std::nullopt;
      numerator = numerator * 10 + (c - '0');
    }
  // All the digits form one numerator, over 100 times ten per decimal: "187.5" is 1875 over 1000.
  // The range test below multiplies in 64 bits, so no division rounds it.
  for (size_t i = 0; i < decimals.size(); ++i) denominator *= 10;
  if (int64_t{numerator} * 100 < int64_t{lowest} * denominator ||
      int64_t{numerator} * 100 > int64_t{highest} * denominator)
    return std::nullopt;
  return DisplayScale::FromFraction(numerator, denominator);
}

std::string PercentText(DisplayScale scale) {
  // This rounds half up to thousandths of a percent: 2/3 gives (200000 + 1) / 3 = 66667, printed
  // as 66.667.
  const int64_t thousandths = (int64_t{scale.Numerator()} * 100000 + scale.Denominator() / 2) / scale.Denominator();
  std::string text = std::to_string(thousandths / 1000);
  if (const int64_t rest = thousandths % 1000; rest != 0) {
    // Adding 1000 pads the remainder to three digits, and trailing zeros are then cut. For 187500
    // thousandths the rest is 500, which becomes "500", then "5", so the text is 187.5.
    std::string decimals = std::to_string(1000 + rest).substr(1);
    while (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text;
}

std::optional<DisplayScale> ReadDisplay(const std::string& text, std::ostream& err) {
  if (text.empty()) return DisplayScale{};
  const std::optional<DisplayScale> display = ParsePercent(text, kLowestDisplay, kHighestDisplay);
  if (!display)
    Fail(err, "--display",
         "expected the display scaling from " + std::to_string(kLowestDisplay) + " to " + std::to_string(kHighestDisplay) +
             " percent, got " + Quoted(text));
  return display;
}

bool ReadMonitorProfile(const std::string& path, GameColors& colors, std::ostream& err) {
  if (path.empty()) return true;
  const Input profile = ReadInput(path);
  if (!profile.problem.empty()) return Fail(err, path, profile.problem), false;
  const std::unique_ptr<ColorConverter> converter = MakeProfileConverter();
  const std::vector<uint8_t> bytes(profile.bytes.begin(), profile.bytes.end());
  // One mid-grey colour is converted as a test, and an empty result is taken as a profile that
  // cannot be used.
  const Color probe = Rgb(128, 128, 128);
  if (converter->FromSrgb(bytes, std::span<const Color>(&probe, 1)).empty())
    return Fail(err, path, "not a colour profile of an RGB display"), false;
  colors.Use(MonitorColors{bytes, AdvancedColor::Off}, *converter);
  return true;
}

}  // namespace vorlint
