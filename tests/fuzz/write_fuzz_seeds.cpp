// Writes the seed corpus of every fuzz target into DIR/<target>/, from the program's own tables
// and the test fixtures. Run by hand when a target's input format changes; the corpus under
// tests/fuzz/corpus is its output, committed, with the inputs that found a fault beside it.
//   write_fuzz_seeds DIR
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "board/board_text.h"
#include "board/tile_palette.h"
#include "screen_input.h"
#include "settings/settings_record.h"
#include "support/bmp_encoding.h"
#include "support/screen_painter.h"
#include "vision/button_checks.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;
using fixtures::ScreenPainter;

void Write(const fs::path& folder, const std::string& name, const std::string& bytes) {
  fs::create_directories(folder);
  std::ofstream(folder / name, std::ios::binary) << bytes;
}

void WriteSettingsSeeds(const fs::path& folder) {
  SettingsRecord record;
  record.SetOption(OptionSlot::Speed, 50);
  record.SetOption(OptionSlot::Frequency, 100);
  record.SetOption(OptionSlot::Duration, 7);
  const std::string bytes(record.bytes().begin(), record.bytes().end());
  Write(folder, "record", bytes);
  Write(folder, "one-byte-short", bytes.substr(1));
  Write(folder, "empty", "");
}

void WriteBmpSeeds(const fs::path& folder) {
  // 5 x 3 pixels (24-bit rows padded), all different.
  std::vector<uint32_t> pixels;
  for (uint32_t i = 0; i < 15; ++i) pixels.push_back(PixelFromColor(Rgb(static_cast<int>(i * 17), 200 - static_cast<int>(i), 3 * static_cast<int>(i))));
  const Image image{5, 3, 5, pixels.data(), Point{}};
  const struct {
    const char* name;
    fixtures::BmpLayout layout;
  } files[] = {
      {"24-bottom-up", {24, false, false}},          {"24-top-down", {24, true, false}},
      {"32-bottom-up", {32, false, false}},          {"32-bit-fields", {32, false, true}},
      {"32-bit-fields-v4-header", {32, true, true, 108}}, {"24-v5-header", {24, false, false, 124}},
  };
  for (const auto& file : files) Write(folder, file.name, fixtures::EncodeBmp(image, file.layout));
}

// A board whose best move is a combo, with a special tile, and a full realistic one.
constexpr const char* kComboBoard =
    "..........\n..........\n..........\n..........\n..........\n..........\n..........\n"
    ".2222.....\n.11112....\n344441....\nspecial 1,10\n";
constexpr const char* kFullBoard =
    ".2.2..4.2.\n32.2264321\n22.2334464\n6764326664\n2774125542\n"
    "1543125333\n1221324442\n3162314267\n3612315556\n1555311466\n";

void WriteBoardSeeds(const fs::path& folder) {
  Write(folder, "combo", kComboBoard);
  Write(folder, "two-boards", std::string("# a realistic board, then the combo\n") + kFullBoard + "\n---\r\n" + kComboBoard);
  Write(folder, "bad-animal", std::string(kFullBoard).replace(55, 1, "."));
  Write(folder, "no-move", "1.........\n1.........\n1.........\n1.........\n1.........\n"
                           "1.........\n1.........\n1.........\n1.........\n1.........\n");
  Write(folder, "nine-rows", std::string(kFullBoard).substr(11));
}

// The background of the painted screens, left out of the seeds (their screens are black).
constexpr Color kBackground = Rgb(30, 30, 30);

// The points a painter set, as dots of a screen input of `size` with the game at `origin`.
fuzz::ScreenInput DotsOf(const ScreenPainter& painter, Size size, Point origin) {
  const GameScreen painted = painter.Screen();
  fuzz::ScreenInput input{size.width, size.height, origin, {}};
  for (int32_t y = 0; y < painted.image.height; ++y)
    for (int32_t x = 0; x < painted.image.width; ++x)
      if (const Color c = painted.image.PixelAt(x, y); c != kBackground) {
        input.dots.push_back(fuzz::ScreenDot{static_cast<int16_t>(x - painted.place.origin.x),
                                             static_cast<int16_t>(y - painted.place.origin.y), c});
      }
  return input;
}

ScreenPainter BoardScreen(const char* text, bool difficulty) {
  ScreenPainter painter({900, 700}, {37, 21}, kBackground);
  painter.ShowDifficulty(difficulty);
  painter.ShowRowWarning(true);
  const BoardText board = std::get<std::vector<BoardText>>(ParseBoards(text)).front();
  for (int32_t c = 1; c <= kBoardSize; ++c)
    for (int32_t r = 1; r <= kBoardSize; ++r)
      if (const TileKind kind = board.scanned.At(c, r); kind != kEmpty) {
        const bool special = board.specialCell == BoardCell{c, r};
        const Color color = kind == kStar ? TilePalette[0] : TilePalette[static_cast<size_t>(kind + (special ? 6 : 0))];
        painter.PaintCell({c, r}, color, kBackground);
      }
  return painter;
}

void WriteScreenSeeds(const fs::path& folder) {
  const Size screen{900, 700};
  const Point origin{37, 21};
  for (const ButtonCheck& check : kButtonChecks) {
    ScreenPainter painter(screen, origin, kBackground);
    painter.Paint(check.a.at.x, check.a.at.y, check.a.references[0]);
    painter.Paint(check.b.at.x, check.b.at.y, check.b.references[0]);
    Write(folder, "dialog-" + std::to_string(RowOf(check)), fuzz::EncodeScreenInput(DotsOf(painter, screen, origin)));
  }
  const ScreenPainter combo = BoardScreen(kComboBoard, true);
  Write(folder, "combo-board", fuzz::EncodeScreenInput(DotsOf(combo, screen, origin)));
  Write(folder, "full-board", fuzz::EncodeScreenInput(DotsOf(BoardScreen(kFullBoard, true), screen, origin)));
  Write(folder, "no-difficulty", fuzz::EncodeScreenInput(DotsOf(BoardScreen(kComboBoard, false), screen, origin)));
  Write(folder, "bad-animal",
        fuzz::EncodeScreenInput(DotsOf(BoardScreen(std::string(kFullBoard).replace(55, 1, ".").c_str(), true), screen, origin)));
  // The game on three screens side by side, partly off the screen, wholly off it, at the end of
  // the 32-bit range, and no screen.
  Write(folder, "three-screens-wide", fuzz::EncodeScreenInput(DotsOf(combo, {5760, 1080}, {4000, 300})));
  Write(folder, "left-of-the-screen", fuzz::EncodeScreenInput(DotsOf(combo, screen, {-300, -40})));
  Write(folder, "beyond-the-screen", fuzz::EncodeScreenInput(DotsOf(combo, {200, 100}, {5000, 70000})));
  Write(folder, "at-the-32-bit-end", fuzz::EncodeScreenInput(DotsOf(combo, screen, {2147483000, 0})));
  Write(folder, "no-pixels", fuzz::EncodeScreenInput(DotsOf(combo, {0, 0}, origin)));
}

}  // namespace
}  // namespace vorlint

int main(int argc, char** argv) {
  using namespace vorlint;
  if (argc != 2) {
    std::fprintf(stderr, "usage: write_fuzz_seeds DIR\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  WriteSettingsSeeds(dir / "settings_file");
  WriteBmpSeeds(dir / "bmp_reader");
  WriteBoardSeeds(dir / "board_text");
  WriteScreenSeeds(dir / "screen_step");
  return 0;
}
