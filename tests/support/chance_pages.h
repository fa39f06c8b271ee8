// Pages without the game, as a Firefox window may show them before the game is in it or beside
// it: photos on white (sky, land, sea, dusk, night: fractal noise in those colours), text with
// links and rules, other games' boards, pages of the game's own colours in blocks and bands, and
// light-blue banners and skies. Each under Firefox's toolbars of one of several heights, at a
// display scaling. Whoever finds the game in a Firefox window must find it in none of them.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "practice/page_layout.h"
#include "support/firefox_capture.h"

namespace vorlint::fixtures {

enum class ChanceKind { Photos, Text, OtherGame, GameColours, Skies };
inline constexpr std::array<ChanceKind, 5> kChanceKinds = {ChanceKind::Photos, ChanceKind::Text, ChanceKind::OtherGame,
                                                           ChanceKind::GameColours, ChanceKind::Skies};
inline const char* ChanceKindName(ChanceKind kind) {
  switch (kind) {
    case ChanceKind::Photos: return "photos";
    case ChanceKind::Text: return "text";
    case ChanceKind::OtherGame: return "other-game";
    case ChanceKind::GameColours: return "game-colours";
    case ChanceKind::Skies: return "skies";
  }
  return "?";
}

namespace chance {

inline Color PracticeColor(practice::Pixel p) { return Rgb(practice::RedOf(p), practice::GreenOf(p), practice::BlueOf(p)); }

inline Color Mix(Color a, Color b, double t) {
  const auto ch = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return Rgb(ch(a & 255, b & 255), ch((a >> 8) & 255, (b >> 8) & 255), ch((a >> 16) & 255, (b >> 16) & 255));
}

// Smooth fractal noise in [0, 1): four octaves of value noise on a lattice.
class Noise {
 public:
  explicit Noise(uint64_t seed) {
    std::mt19937_64 random(seed);
    for (double& v : lattice_) v = static_cast<double>(random() % 10000) / 10000.0;
  }
  double At(double x, double y) const {
    double sum = 0, weight = 0, amplitude = 1, frequency = 1.0 / 64;
    for (int octave = 0; octave < 4; ++octave) {
      sum += amplitude * Smooth(x * frequency + octave * 17.3, y * frequency + octave * 5.1);
      weight += amplitude;
      amplitude /= 2;
      frequency *= 2;
    }
    return sum / weight;
  }

 private:
  static constexpr int kSide = 64;
  double Corner(int x, int y) const {
    return lattice_[static_cast<size_t>(((y % kSide + kSide) % kSide) * kSide + (x % kSide + kSide) % kSide)];
  }
  double Smooth(double x, double y) const {
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = Corner(x0, y0) + (Corner(x0 + 1, y0) - Corner(x0, y0)) * sx;
    const double bottom = Corner(x0, y0 + 1) + (Corner(x0 + 1, y0 + 1) - Corner(x0, y0 + 1)) * sx;
    return top + (bottom - top) * sy;
  }
  std::array<double, kSide * kSide> lattice_{};
};

// The colours of a photo's theme, from dark to light.
inline std::vector<Color> Theme(size_t which) {
  static const std::vector<std::vector<Color>> themes = {
      {Rgb(60, 110, 190), Rgb(91, 160, 253), Rgb(150, 195, 245), Rgb(235, 240, 250)},   // sky
      {Rgb(40, 30, 20), Rgb(70, 46, 30), Rgb(120, 100, 60), Rgb(90, 140, 60)},          // land
      {Rgb(20, 60, 80), Rgb(45, 100, 108), Rgb(108, 165, 174), Rgb(220, 235, 240)},     // sea
      {Rgb(40, 20, 60), Rgb(150, 60, 90), Rgb(240, 140, 60), Rgb(250, 220, 150)},       // dusk
      {Rgb(5, 5, 15), Rgb(30, 40, 80), Rgb(90, 95, 211), Rgb(255, 255, 255)},           // night
      {Rgb(30, 30, 30), Rgb(120, 120, 120), Rgb(200, 200, 200), Rgb(255, 255, 255)},    // grey
  };
  return themes[which % themes.size()];
}

inline Color ThemeAt(const std::vector<Color>& theme, double v) {
  const double at = std::clamp(v, 0.0, 0.999) * static_cast<double>(theme.size() - 1);
  const size_t i = static_cast<size_t>(at);
  return Mix(theme[i], theme[i + 1], at - static_cast<double>(i));
}

// Every colour the game's own drawing is read by: the buttons, the marker, the tiles.
inline std::vector<Color> GameColours() {
  using namespace practice;
  std::vector<Color> out;
  for (const ButtonLook& b : {kContinueGameButton, OkayBangAt(458), kBackButton, kContinueButton, kOkayButton, kPlayButton,
                              kNextButton})
    for (const Pixel p : {b.aResting, b.aLit, b.bResting, b.bLit}) out.push_back(PracticeColor(p));
  for (const Pixel p : {kDifficultyColor, kRowCalmColor, kRowWarningColor, kStarMark}) out.push_back(PracticeColor(p));
  for (const auto* marks : {&kPlainMarks, &kBombMarks, &kIceMarks})
    for (const Pixel p : *marks) out.push_back(PracticeColor(p));
  return out;
}

}  // namespace chance

// Page `seed` of a kind in a client area of `size`, under toolbars `toolbar` pixels high; lengths
// of the page's content grow with `scale` (the display scaling).
inline ClientCapture ChancePage(ChanceKind kind, uint64_t seed, Size size, int32_t toolbar, double scale) {
  using namespace chance;
  std::mt19937_64 random(seed * 7919 + static_cast<uint64_t>(kind));
  const auto between = [&random](int32_t low, int32_t high) {
    return low + static_cast<int32_t>(random() % static_cast<uint64_t>(std::max(1, high - low + 1)));
  };
  const auto scaled = [scale](int32_t v) { return static_cast<int32_t>(std::lround(v * scale)); };
  const Size page{size.width, size.height - toolbar};
  return DrawClientArea(size, toolbar, [&](auto set) {
    const auto fill = [&](int32_t left, int32_t top, int32_t width, int32_t height, auto colourAt) {
      for (int32_t y = std::max(top, 0); y < std::min(top + height, page.height); ++y)
        for (int32_t x = std::max(left, 0); x < std::min(left + width, page.width); ++x) set(x, y, colourAt(x - left, y - top));
    };
    const auto plain = [](Color c) { return [c](int32_t, int32_t) { return c; }; };
    switch (kind) {
      case ChanceKind::Photos: {
        for (int n = between(1, 4); n > 0; --n) {
          const Noise noise(random());
          const std::vector<Color> theme = Theme(random());
          const int32_t w = scaled(between(80, 520)), h = scaled(between(60, 420));
          fill(between(0, page.width - w / 2), between(0, page.height - h / 2), w, h,
               [&](int32_t x, int32_t y) { return ThemeAt(theme, noise.At(x / scale, y / scale)); });
        }
        break;
      }
      case ChanceKind::Text: {
        fill(0, 0, scaled(180), page.height, plain(Rgb(244, 244, 246)));  // a side panel
        for (int32_t y = scaled(between(8, 40)); y < page.height; y += scaled(between(16, 26))) {
          if (random() % 9 == 0) {  // a rule across the page
            fill(0, y, page.width, std::max(1, scaled(1)), plain(Rgb(200, 200, 205)));
            continue;
          }
          const int32_t height = scaled(random() % 6 == 0 ? 14 : 8);
          for (int32_t x = scaled(200); x < page.width - scaled(60);) {
            const int32_t word = scaled(between(12, 70));
            const Color ink = random() % 7 == 0 ? Rgb(0, 102, 204) : Rgb(30, 30, 30);
            fill(x, y, word, height, [&](int32_t wx, int32_t) { return wx % std::max(1, scaled(5)) == 0 ? Rgb(255, 255, 255) : ink; });
            x += word + scaled(between(4, 8));
          }
        }
        break;
      }
      case ChanceKind::OtherGame: {
        const std::vector<Color> gems = {Rgb(220, 40, 40), Rgb(40, 180, 60), Rgb(50, 90, 220),  Rgb(240, 200, 30),
                                         Rgb(160, 60, 200), Rgb(250, 130, 20), Rgb(240, 240, 240), Rgb(20, 160, 170)};
        const int32_t cell = scaled(between(30, 60)), cells = between(6, 10);
        const int32_t left = between(0, std::max(0, page.width - cell * cells)), top = between(0, std::max(0, page.height - cell * cells));
        fill(left - scaled(6), top - scaled(6), cell * cells + scaled(12), cell * cells + scaled(12), plain(Rgb(40, 30, 60)));
        for (int r = 0; r < cells; ++r)
          for (int c = 0; c < cells; ++c) {
            const Color gem = random() % 2 == 0 && (r + c) % 2 == 0 ? Rgb(230, 230, 230) : gems[random() % gems.size()];
            fill(left + c * cell + 2, top + r * cell + 2, cell - 4, cell - 4, [&](int32_t x, int32_t y) {
              return Mix(gem, Rgb(255, 255, 255), (x + y) % 13 == 0 ? 0.4 : 0.0);
            });
          }
        break;
      }
      case ChanceKind::GameColours: {
        const std::vector<Color> colours = GameColours();
        for (int n = between(8, 40); n > 0; --n) {
          const Color c = colours[random() % colours.size()];
          const bool band = random() % 4 == 0;
          const int32_t w = band ? page.width : scaled(between(8, 300)), h = scaled(between(6, 160));
          fill(band ? 0 : between(0, page.width), between(0, page.height), w, h, plain(c));
        }
        break;
      }
      case ChanceKind::Skies: {
        const Noise noise(random());
        const int32_t sky = scaled(between(60, 700));
        fill(0, 0, page.width, sky, [&](int32_t x, int32_t y) {
          return Mix(Mix(Rgb(91, 160, 253), Rgb(150, 200, 255), static_cast<double>(y) / sky), Rgb(255, 255, 255),
                     std::max(0.0, noise.At(x / scale, y / scale) - 0.55) * 2);
        });
        for (int n = between(0, 3); n > 0; --n)  // banners in the buttons' own light blue
          fill(between(0, page.width / 2), between(0, page.height), scaled(between(60, 900)), scaled(between(20, 120)),
               plain(Rgb(91, 160, 253)));
        break;
      }
    }
  });
}

}  // namespace vorlint::fixtures
