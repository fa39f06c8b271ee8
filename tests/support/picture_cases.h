// Pages the practice game's own drawing never makes, as the real game's may look to the program:
// each dialog of the table drawn with only its two points on a plain page, in its resting and its
// lit colours, at the edge of the tolerance and just beyond it; and boards drawn as plain blocks
// whose colours vary within the tolerance, from tile to tile and at the markers. The colours come
// from the practice game's layout, which is written from the game's facts independently of the
// program's tables.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "practice/page_canvas.h"
#include "practice/page_layout.h"

namespace vorlint::fixtures {

struct PictureCase {
  std::string name;
  practice::PageCanvas page;
};

namespace picture_cases {

// Matches none of the game's reference colours by far.
constexpr practice::Pixel kPlainPage = practice::Rgb(128, 128, 128);

// `c` moved by `delta` levels in each channel (clamped to 0..255), each channel up or down as
// `signs` says (bit 0 red, 1 green, 2 blue; set: down).
inline practice::Pixel Moved(practice::Pixel c, int delta, unsigned signs) {
  const auto move = [delta](int v, bool down) { return std::clamp(down ? v - delta : v + delta, 0, 255); };
  return practice::Rgb(move(practice::RedOf(c), signs & 1), move(practice::GreenOf(c), signs & 2),
                       move(practice::BlueOf(c), signs & 4));
}

// A channel moved by `delta` where the colour has room for it, else the other way: the result
// differs by exactly `delta` in every channel.
inline practice::Pixel MovedWithin(practice::Pixel c, int delta, unsigned signs) {
  const auto move = [delta](int v, bool down) {
    if (down && v - delta < 0) down = false;
    if (!down && v + delta > 255) down = true;
    return down ? v - delta : v + delta;
  };
  return practice::Rgb(move(practice::RedOf(c), signs & 1), move(practice::GreenOf(c), signs & 2),
                       move(practice::BlueOf(c), signs & 4));
}

struct DialogRow {
  int row;  // in the game's table, from 1
  practice::ButtonLook look;
  int tolerance;
};

// Every dialog of the game, in the order of the program's table of checks.
inline std::vector<DialogRow> DialogRows() {
  using namespace practice;
  std::vector<DialogRow> rows = {{1, kContinueGameButton, 7}};
  for (const int32_t y : {458, 483, 496, 478, 490, 464}) rows.push_back({static_cast<int>(rows.size()) + 1, OkayBangAt(y), 7});
  rows.push_back({8, kBackButton, 7});
  rows.push_back({9, kContinueButton, 7});
  rows.push_back({10, kOkayButton, 7});
  rows.push_back({11, kPlayButton, 9});
  rows.push_back({12, kNextButton, 9});
  return rows;
}

inline practice::PageCanvas PlainPage() {
  practice::PageCanvas page;
  page.Fill({0, 0, practice::kPageWidth, practice::kPageHeight}, kPlainPage);
  return page;
}

}  // namespace picture_cases

// Each dialog with only its two points: resting and (where it has one) lit; moved to the edge of
// its tolerance (tolerance - 1 in every channel); and moved to the tolerance itself at one point
// (a refusal: "-beyond"). Boards of plain blocks, tiles and markers varied within the tolerance,
// `boards` of them from `seed`.
inline std::vector<PictureCase> PictureCases(uint64_t seed, int boards) {
  using namespace practice;
  using namespace picture_cases;
  std::mt19937_64 random(seed);
  std::vector<PictureCase> cases;
  for (const DialogRow& d : DialogRows()) {
    const std::string name = "dialog-" + std::string(d.row < 10 ? "0" : "") + std::to_string(d.row);
    const auto drawn = [&](Pixel a, Pixel b) {
      PageCanvas page = PlainPage();
      page.Set(d.look.a.x, d.look.a.y, a);
      page.Set(d.look.b.x, d.look.b.y, b);
      return page;
    };
    // The button as a block well beyond its points, as a drawing may make it: the points then lie
    // inside it at the neighbouring zoom steps too.
    PageCanvas block = PlainPage();
    const int32_t middle = (d.look.a.y + d.look.b.y + 1) / 2;
    block.Fill({d.look.a.x - 40, d.look.a.y - 12, d.look.a.x + 41, middle}, d.look.aResting);
    block.Fill({d.look.b.x - 40, middle, d.look.b.x + 41, d.look.b.y + 13}, d.look.bResting);
    if (d.look.a.y == d.look.b.y) {  // side by side
      block = PlainPage();
      block.Fill({d.look.a.x - 12, d.look.a.y - 10, (d.look.a.x + d.look.b.x + 1) / 2, d.look.a.y + 11}, d.look.aResting);
      block.Fill({(d.look.a.x + d.look.b.x + 1) / 2, d.look.b.y - 10, d.look.b.x + 13, d.look.b.y + 11}, d.look.bResting);
    }
    cases.push_back({name + "-block", std::move(block)});
    if (d.look.aLit != d.look.aResting) {
      // Lit under the pointer: one colour well around both points, which then match at the
      // neighbouring zoom steps alike.
      PageCanvas lit = PlainPage();
      lit.Fill({d.look.a.x - 40, d.look.a.y - 12, d.look.a.x + 41, d.look.b.y + 13}, d.look.aLit);
      cases.push_back({name + "-lit-block", std::move(lit)});
    }
    cases.push_back({name + "-resting", drawn(d.look.aResting, d.look.bResting)});
    if (d.look.aLit != d.look.aResting) cases.push_back({name + "-lit", drawn(d.look.aLit, d.look.bLit)});
    const unsigned signsA = static_cast<unsigned>(random() % 8), signsB = static_cast<unsigned>(random() % 8);
    cases.push_back({name + "-edge", drawn(MovedWithin(d.look.aResting, d.tolerance - 1, signsA),
                                           MovedWithin(d.look.bResting, d.tolerance - 1, signsB))});
    cases.push_back({name + "-beyond", drawn(d.look.aResting, MovedWithin(d.look.bResting, d.tolerance, signsB))});
  }
  // The marks of every kind: the star, then the six animals plain, with a bomb and iced.
  std::vector<Pixel> marks = {kStarMark};
  for (const auto* set : {&kPlainMarks, &kBombMarks, &kIceMarks}) marks.insert(marks.end(), set->begin(), set->end());
  constexpr int kBoardTolerance = 9;
  const auto varied = [&random](Pixel c) {
    return Moved(c, static_cast<int>(random() % kBoardTolerance), static_cast<unsigned>(random() % 8));
  };
  for (int n = 0; n < boards; ++n) {
    PageCanvas page = PlainPage();
    for (int col = 1; col <= kColumns; ++col) {
      const int height = 3 + static_cast<int>(random() % 6);
      for (int row = kRows - height + 1; row <= kRows; ++row) {
        // Plain animals mostly; now and then a star or a special tile.
        const size_t pick = random() % 10 == 0 ? random() % marks.size() : 1 + random() % kAnimalKinds;
        const PagePoint cell = CellOrigin(col, row);
        page.Fill({cell.x, cell.y, cell.x + kCellPitch, cell.y + kCellPitch}, varied(marks[pick]));
      }
    }
    const bool warning = n % 2 == 1;
    page.Fill({kDifficultyPoint.x - 3, kDifficultyPoint.y - 3, kDifficultyPoint.x + 4, kDifficultyPoint.y + 4},
              varied(kDifficultyColor));
    page.Fill({kRowWarningPoint.x - 3, kRowWarningPoint.y - 3, kRowWarningPoint.x + 4, kRowWarningPoint.y + 4},
              warning ? kRowWarningColor : varied(kRowCalmColor));
    cases.push_back({"board-" + std::to_string(n + 1) + (warning ? "-warning" : ""), std::move(page)});
  }
  return cases;
}

}  // namespace vorlint::fixtures
