// The browser's zoom: the factor by which it draws a page beyond the display scaling. Chrome
// offers a fixed ladder of steps; "33 %" and "67 %" are the exact thirds.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace vorlint {

struct BrowserZoom {
  int32_t numerator = 1;  // the zoom is numerator / denominator, both positive and in lowest terms
  int32_t denominator = 1;

  // The zoom as the browser shows it, in whole percent: 80 for 4/5, 67 for 2/3.
  int32_t ShownPercent() const { return (200 * numerator + denominator) / (2 * denominator); }
  friend constexpr bool operator==(const BrowserZoom&, const BrowserZoom&) = default;
};

// The default zoom: the page at the display scaling.
inline constexpr BrowserZoom kDefaultZoom{1, 1};

// Every zoom step the browser offers, from the smallest (25 %) to the largest (500 %).
inline constexpr std::array<BrowserZoom, 17> kZoomSteps = {{
    {1, 4}, {1, 3}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {9, 10}, {1, 1}, {11, 10},
    {5, 4}, {3, 2}, {7, 4}, {2, 1}, {5, 2}, {3, 1}, {4, 1}, {5, 1},
}};

// The status text that asks the player for a zoom: "Set browser zoom to 80%".
inline std::string ZoomHintFor(BrowserZoom zoom) {
  return "Set browser zoom to " + std::to_string(zoom.ShownPercent()) + "%";
}

}  // namespace vorlint
