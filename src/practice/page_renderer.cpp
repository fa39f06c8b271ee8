/*
 * Paints one scene of the practice game onto the page canvas. RenderScene fills the strip right of
 * the game area, then hands the scene to one draw function per screen, and each of them first
 * repaints the whole 800 x 600 game area. Dialogs are a striped backdrop, a framed panel with the
 * message lines, and a button whose shading puts the ButtonLook's resting colours exactly at its
 * two sample points. The board draws the top bar, the row gauge and the grid, then the tiles
 * shifted by the current fall or rise phase or replaced by a burst while flashing, and last the
 * held-column frames and the hover arrow. Every tile carries its marking colour from TileMark in a
 * small patch at TileMarkPoint.
 */
#include "practice/page_renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace vorlint::practice {

namespace {

constexpr Pixel kBackdrop = Rgb(44, 52, 70);
constexpr Pixel kBackdropStripe = Rgb(50, 58, 80);
constexpr Pixel kPageMargin = Rgb(222, 224, 228);
constexpr Pixel kPanel = Rgb(236, 228, 212);
constexpr Pixel kPanelBorder = Rgb(120, 100, 80);
constexpr Pixel kPanelText = Rgb(60, 50, 40);
constexpr Pixel kButtonEdge = Rgb(30, 60, 120);
constexpr Pixel kWhite = Rgb(255, 255, 255);
constexpr Pixel kBrown = Rgb(70, 46, 30);
constexpr Pixel kGold = Rgb(250, 205, 90);
constexpr Pixel kWood = Rgb(150, 110, 60);

constexpr Pixel kBoardPage = Rgb(36, 42, 58);
constexpr Pixel kTopBar = Rgb(28, 32, 44);
constexpr Pixel kGridFrame = Rgb(20, 24, 34);
constexpr Pixel kCell = Rgb(58, 66, 86);
constexpr Pixel kCellLine = Rgb(66, 74, 96);
constexpr Pixel kLabel = Rgb(200, 204, 214);
constexpr Pixel kOutline = Rgb(26, 26, 30);
constexpr Pixel kPupil = Rgb(10, 10, 10);
constexpr Pixel kIceRim = Rgb(200, 235, 250);
constexpr Pixel kBombShell = Rgb(40, 40, 44);
constexpr Pixel kSpark = Rgb(255, 140, 0);
constexpr Pixel kStarBody = Rgb(16, 70, 96);
constexpr Pixel kStarGold = Rgb(250, 220, 140);
constexpr Pixel kFlashA = Rgb(255, 255, 255);
constexpr Pixel kFlashB = Rgb(255, 246, 200);
constexpr Pixel kHeld = Rgb(255, 255, 255);
constexpr Pixel kTargetArrow = Rgb(120, 230, 120);

// One accent per animal: beak, spots, ear, bill, snout, wool.
constexpr std::array<Pixel, kAnimalKinds> kAccents = {Rgb(240, 120, 20), Rgb(30, 20, 16), Rgb(90, 20, 10),
                                                      Rgb(250, 150, 30), Rgb(250, 170, 190), Rgb(245, 245, 240)};

// Linear blend per channel, rounded: t = 0 gives a, t = 1 gives b; a red of 100 towards 200 at t =
// 0.22 becomes 122.
Pixel Mix(Pixel a, Pixel b, double t) {
  auto ch = [&](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return Rgb(ch(RedOf(a), RedOf(b)), ch(GreenOf(a), GreenOf(b)), ch(BlueOf(a), BlueOf(b)));
}

// Each channel moved towards the middle: close to the eye, far for a colour match.
Pixel Ring(Pixel c) {
  // Always stays within 0..255 and 16 away from the input: 244 becomes 228, 44 becomes 60.
  auto ch = [](int v) { return v >= 128 ? v - 16 : v + 16; };
  return Rgb(ch(RedOf(c)), ch(GreenOf(c)), ch(BlueOf(c)));
}

// An animal's body is its mark darkened by 22 % towards black (a channel of 244 becomes 190), so
// the mark patch stands out from it; the star has a fixed body.
Pixel Body(const Tile& t) { return t.kind == kStar ? kStarBody : Mix(TileMark(t), Rgb(0, 0, 0), 0.22); }

// Draws inside a clip rectangle: tiles in motion stay inside the grid.
struct Clipped {
  PageCanvas& canvas;
  PageRect clip;
  // Intersects r with the clip; an empty intersection draws nothing, because the canvas skips
  // rectangles with left >= right or top >= bottom.
  void Fill(PageRect r, Pixel c) {
    canvas.Fill({std::max(r.left, clip.left), std::max(r.top, clip.top), std::min(r.right, clip.right),
                 std::min(r.bottom, clip.bottom)},
                c);
  }
  void Set(int32_t x, int32_t y, Pixel c) {
    if (clip.Contains({x, y})) canvas.Set(x, y, c);
  }
};

// Covers only the 800 game columns; the strip to the right is painted by RenderScene.
void DrawBackdrop(PageCanvas& canvas) {
  // Diagonal stripes: row y is the pattern of row 0 moved y pixels to the left.
  constexpr int32_t kStripePeriod = 24, kStripeWidth = 4;
  // Built once; 824 entries, so a start offset of up to 23 plus 800 columns stays inside it.
  static const std::array<Pixel, kGameWidth + kStripePeriod> pattern = [] {
    std::array<Pixel, kGameWidth + kStripePeriod> p{};
    for (int32_t x = 0; x < static_cast<int32_t>(p.size()); ++x)
      p[x] = x % kStripePeriod < kStripeWidth ? kBackdropStripe : kBackdrop;
    return p;
  }();
  // Row 0 has stripes at x 0..3, row 1 at x 0..2 and 23..26, so each stripe moves one pixel left
  // per row.
  for (int32_t y = 0; y < kPageHeight; ++y)
    std::copy_n(pattern.begin() + y % kStripePeriod, kGameWidth, canvas.Row(y));
}

// The frame is drawn inside r, over the fill's outer two pixels.
void DrawPanel(PageCanvas& canvas, PageRect r) {
  canvas.Fill(r, kPanel);
  canvas.Frame(r, 2, kPanelBorder);
}

// Lines are 9 cells apart (7 for the letters, 2 between), 18 pixels at scale 2.
void DrawMessage(PageCanvas& canvas, const Scene& scene, int32_t top, int32_t scale) {
  for (size_t i = 0; i < scene.message.size(); ++i)
    canvas.TextCentred(400, top + static_cast<int32_t>(i) * 9 * scale, scale, kPanelText, scene.message[i]);
}

// A blue button from its top sample row to its bottom one, shaded from top to bottom (or lit
// flat), its caption in the rectangle that takes the press.
void DrawBlueButton(PageCanvas& canvas, const ButtonLook& b, bool lit, int32_t left, int32_t right, const char* label) {
  // 47 rows for the Continue Game button, from y 128 to 175.
  const int32_t span = b.b.y - b.a.y;
  for (int32_t y = b.a.y; y <= b.b.y; ++y) {
    // t runs from 0 at the top sample row to 1 at the bottom one, so a resting button shows
    // aResting and bResting exactly at its sample points; lit, it is aLit throughout.
    const Pixel c = lit ? b.aLit : Mix(b.aResting, b.bResting, static_cast<double>(y - b.a.y) / span);
    // The top and bottom rows are inset by two pixels and get no edge, which rounds the corners.
    const bool corner = y == b.a.y || y == b.b.y;
    canvas.Fill({left + (corner ? 2 : 1), y, right - (corner ? 2 : 1), y + 1}, c);
    if (!corner) {
      // The middle rows leave x = left and right - 1 for these edge pixels.
      canvas.Set(left, y, kButtonEdge);
      canvas.Set(right - 1, y, kButtonEdge);
    }
  }
  const PageRect& p = b.press;
  // Letters at scale 1 are 7 rows tall, so starting 3 above the press rectangle's centre puts
  // their middle row on it (press rows 144..158 centre 151, letters 148..154).
  canvas.TextCentred((p.left + p.right) / 2, (p.top + p.bottom) / 2 - 3, 1, kWhite, label);
}

void DrawTitle(PageCanvas& canvas) {
  DrawBackdrop(canvas);
  const PageRect sign = {190, 300, 610, 432};
  // The Play button's first sample point (377, 379) lies on this brown sign, between the two
  // titles, and brown is that point's colour.
  canvas.Fill(sign, kBrown);
  canvas.Frame(sign, 4, kWood);
  canvas.TextCentred(400, 312, 5, kGold, "STACK'EM HD");
  canvas.TextCentred(400, 396, 3, kGold, "PRACTICE");
  const PageRect play = {366, 476, 436, 508};
  // Its second sample point (415, 485) lies on this white, above the caption, which starts at y
  // 489.
  canvas.Fill(play, kWhite);
  canvas.Frame(play, 2, kWood);
  canvas.TextCentred(401, 489, 2, kPlayButton.aResting, "PLAY");
}

void DrawContinueGame(PageCanvas& canvas, const Scene& scene) {
  DrawBackdrop(canvas);
  DrawPanel(canvas, {250, 40, 550, 196});
  DrawMessage(canvas, scene, 58, 2);
  DrawBlueButton(canvas, kContinueGameButton, scene.lit, 344, 496, "CONTINUE GAME");
}

void DrawLevelWon(PageCanvas& canvas, const Scene& scene) {
  // The button follows the message's line count, and the panel and text are placed from it.
  const ButtonLook& b = *ButtonFor(Screen::LevelWon, scene.message.size());
  DrawBackdrop(canvas);
  // The last of n lines ends 28 rows above the top sample row: for a top sample row at 464 and two
  // lines, top is 464 - 24 - 36 = 404.
  const int32_t top = b.a.y - 24 - 18 * static_cast<int32_t>(scene.message.size());
  DrawPanel(canvas, {240, top - 12, 560, b.b.y + 16});
  DrawMessage(canvas, scene, top, 2);
  DrawBlueButton(canvas, b, scene.lit, 384, 466, "OKAY!");
}

void DrawGameOver(PageCanvas& canvas, const Scene& scene) {
  DrawBackdrop(canvas);
  DrawPanel(canvas, {270, 290, 530, 418});
  DrawMessage(canvas, scene, 306, 2);
  DrawBlueButton(canvas, kOkayButton, scene.lit, 380, 460, "OKAY");
}

void DrawContinue(PageCanvas& canvas, const Scene& scene) {
  DrawBackdrop(canvas);
  DrawPanel(canvas, {270, 320, 530, 432});
  DrawMessage(canvas, scene, 340, 2);
  DrawBlueButton(canvas, kContinueButton, scene.lit, 378, 470, "CONTINUE");
}

void DrawBack(PageCanvas& canvas, const Scene& scene) {
  DrawBackdrop(canvas);
  // Sample point a (12, 25) lands on this blue, left of where the arrow begins.
  canvas.Fill({4, 10, 42, 40}, kBackButton.aResting);
  // The arrow: a white head pointing left, its tip at x 14, and a shaft.
  for (int32_t x = 14; x <= 22; ++x) canvas.Fill({x, 25 - (x - 14), x + 1, 26 + (x - 14)}, kWhite);
  canvas.Fill({22, 23, 37, 28}, kWhite);
  DrawPanel(canvas, {230, 250, 570, 350});
  DrawMessage(canvas, scene, 270, 2);
  canvas.TextCentred(400, 318, 1, kPanelText, "THE ARROW TAKES YOU BACK");
}

void DrawNext(PageCanvas& canvas, const Scene& scene) {
  DrawBackdrop(canvas);
  DrawPanel(canvas, {230, 340, 570, 532});
  DrawMessage(canvas, scene, 372, 2);
  const ButtonLook& b = kNextButton;
  // The two sample rows, 504 and 505, each get their own band, and the pressed rectangle (rows
  // 442..447) and the caption (from 458) stay clear of both.
  canvas.Fill({356, 428, 446, b.a.y}, Rgb(70, 130, 140));
  canvas.Fill({356, b.a.y, 446, b.b.y}, b.aResting);
  canvas.Fill({356, b.b.y, 446, b.b.y + 6}, b.bResting);
  canvas.Fill(b.press, Rgb(150, 200, 205));
  canvas.TextCentred(401, 458, 2, kWhite, "NEXT");
}

// A tile with its cell's origin at (x0, y0), drawn only where it is inside the grid.
void DrawTile(PageCanvas& canvas, const Tile& t, int32_t x0, int32_t y0) {
  // Tiles shifted by a fall or a rise would otherwise paint over the grid frame, the top bar or
  // the page below.
  Clipped c{canvas, kGridRect};
  const Pixel body = Body(t);
  // A 42-pixel outline inside the 45-pixel cell, leaving the cell's own colour around it.
  c.Fill({x0 + 2, y0 + 2, x0 + 44, y0 + 44}, kOutline);
  c.Fill({x0 + 3, y0 + 3, x0 + 43, y0 + 43}, body);
  if (t.kind == kStar) {
    // A five-armed star drawn as a plus and a cross.
    c.Fill({x0 + 20, y0 + 8, x0 + 25, y0 + 37}, kStarGold);
    c.Fill({x0 + 8, y0 + 19, x0 + 37, y0 + 24}, kStarGold);
    // Two diagonals of 2 x 2 squares, 14 steps each, from (12, 10) down to the right and from (31,
    // 10) down to the left.
    for (int32_t i = 0; i < 14; ++i) {
      c.Fill({x0 + 12 + i, y0 + 10 + i, x0 + 14 + i, y0 + 12 + i}, kStarGold);
      c.Fill({x0 + 31 - i, y0 + 10 + i, x0 + 33 - i, y0 + 12 + i}, kStarGold);
    }
  } else {
    // The belly is the body moved 45 % towards white.
    c.Fill({x0 + 8, y0 + 24, x0 + 31, y0 + 39}, Mix(body, kWhite, 0.45));
    for (int32_t ex : {10, 21}) {
      c.Fill({x0 + ex, y0 + 9, x0 + ex + 5, y0 + 14}, kWhite);
      c.Fill({x0 + ex + 2, y0 + 11, x0 + ex + 4, y0 + 13}, kPupil);
    }
    // Animal kinds run from 1 to 6, so kind - 1 indexes the accents.
    c.Fill({x0 + 13, y0 + 16, x0 + 23, y0 + 21}, kAccents[t.kind - 1]);
    if (t.variant == Variant::Bomb) {
      c.Fill({x0 + 30, y0 + 30, x0 + 39, y0 + 39}, kBombShell);
      c.Fill({x0 + 37, y0 + 27, x0 + 40, y0 + 30}, kSpark);
    } else if (t.variant == Variant::Ice) {
      // The ice rim covers the top, bottom and left edges.
      c.Fill({x0 + 3, y0 + 3, x0 + 43, y0 + 5}, kIceRim);
      c.Fill({x0 + 3, y0 + 41, x0 + 43, y0 + 43}, kIceRim);
      c.Fill({x0 + 3, y0 + 3, x0 + 5, y0 + 43}, kIceRim);
    }
  }
  // The marking colour in a patch of 3 x 3 pixels around the sample point, ringed by a near shade:
  // wide enough that a browser's smoothing at any zoom from 67 % up leaves a pure pixel of it near
  // the point, narrow enough that a reader two pixels off reads the ring.
  const PagePoint m = TileMarkPoint(t);
  // The 5 x 5 ring goes first and the 3 x 3 mark over it, leaving a one-pixel ring; at kSampleA
  // (42, 23) the ring reaches x 44, the cell's last column.
  c.Fill({x0 + m.x - 2, y0 + m.y - 2, x0 + m.x + 3, y0 + m.y + 3}, Ring(TileMark(t)));
  c.Fill({x0 + m.x - 1, y0 + m.y - 1, x0 + m.x + 2, y0 + m.y + 2}, TileMark(t));
}

void DrawBurst(PageCanvas& canvas, int32_t x0, int32_t y0, double progress) {
  // Alternates every quarter of the phase: kFlashA for progress below 0.25, kFlashB up to 0.5, and
  // so on.
  const Pixel c = static_cast<int>(progress * 4) % 2 == 0 ? kFlashA : kFlashB;
  // Grows from 4 to 20; at 20 the horizontal bar spans x 2..42 of the cell, still inside it
  // without clipping.
  const int32_t r = 4 + static_cast<int32_t>(progress * 16);
  canvas.Fill({x0 + 22 - r, y0 + 20, x0 + 23 + r, y0 + 25}, c);
  canvas.Fill({x0 + 20, y0 + 22 - r, x0 + 25, y0 + 23 + r}, c);
}

void DrawBoard(PageCanvas& canvas, const Scene& scene) {
  canvas.Fill({0, 0, kGameWidth, kPageHeight}, kBoardPage);
  canvas.Fill({0, 0, kGameWidth, 28}, kTopBar);
  canvas.Text(190, 10, 1, kLabel, "SCORE " + std::to_string(scene.score));
  // The box covers kDifficultyPoint (710, 11); the label begins at x 724, right of it, so the
  // point shows only the box colour.
  canvas.Fill({696, 3, 792, 25}, scene.levelOver ? kTopBar : kDifficultyColor);
  canvas.Text(724, 8, 1, kBrown, "LEVEL " + std::to_string(scene.level));

  // The row gauge: calm, or the warning colour when the next move brings a row (on a clock, for
  // the last third of the time between rows); below it the moves, or seconds, to the row.
  canvas.Text(10, 352, 1, kLabel, "NEXT ROW");
  canvas.Fill({12, 368, 56, 408}, kGridFrame);
  // This rectangle covers kRowWarningPoint (33, 387); the labels above and below it stay clear of
  // the point.
  canvas.Fill({14, 370, 54, 406}, scene.rowWarning ? kRowWarningColor : kRowCalmColor);
  canvas.Text(10, 416, 1, kLabel, "IN " + std::to_string(scene.movesToRow));

  const PageRect frame = {kGridRect.left - 4, kGridRect.top - 4, kGridRect.right + 4, kGridRect.bottom + 4};
  canvas.Fill(frame, kGridFrame);
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      const PagePoint o = CellOrigin(col, row);
      canvas.Fill({o.x, o.y, o.x + kCellPitch, o.y + kCellPitch}, kCellLine);
      // Drawn over the line colour from one pixel in, so each cell keeps a one-pixel line along
      // its top and left.
      canvas.Fill({o.x + 1, o.y + 1, o.x + kCellPitch, o.y + kCellPitch}, kCell);
    }

  const Phase* phase = scene.phase;
  // Falls speed up as they go; rows rise at an even pace.
  const double eased = scene.progress * scene.progress;
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      // The board is addressed from 1, the phase arrays from 0.
      const Tile& t = scene.board->At(col, row);
      if (t.Empty()) continue;
      PagePoint o = CellOrigin(col, row);
      if (phase != nullptr && phase->kind == PhaseKind::Flash && phase->flashing[col - 1][row - 1]) {
        DrawBurst(canvas, o.x, o.y, scene.progress);
        continue;
      }
      if (phase != nullptr && phase->kind == PhaseKind::Fall)
        o.y -= static_cast<int32_t>(std::lround(phase->fall[col - 1][row - 1] * kCellPitch * (1 - eased)));
      if (phase != nullptr && phase->kind == PhaseKind::Rise)
        o.y += static_cast<int32_t>(std::lround(kCellPitch * (1 - scene.progress)));
      DrawTile(canvas, t, o.x, o.y);
    }

  if (scene.liftCol != 0) {
    // Frames each cell from the row TopRow gives down to liftRow; when TopRow gives a value below
    // 1, nothing is framed.
    for (int row = scene.board->TopRow(scene.liftCol); row >= 1 && row <= scene.liftRow; ++row) {
      const PagePoint o = CellOrigin(scene.liftCol, row);
      canvas.Frame({o.x, o.y, o.x + kCellPitch, o.y + kCellPitch}, 1, kHeld);
    }
  }
  if (scene.hoverCol != 0 && scene.hoverCol != scene.liftCol) {
    const int32_t cx = CellOrigin(scene.hoverCol, 1).x + kCellPitch / 2;
    // A downward triangle over the column's centre, 17 pixels wide at y 100 narrowing by 2 a row
    // to 3 at y 107; it is not drawn over the held column.
    for (int32_t i = 0; i < 8; ++i) canvas.Fill({cx - 8 + i, 100 + i, cx + 9 - i, 101 + i}, kTargetArrow);
  }
}

}  // namespace

Pixel TileMark(const Tile& t) {
  // The star's mark ignores the variant.
  if (t.kind == kStar) return kStarMark;
  const int i = t.kind - 1;
  switch (t.variant) {
    case Variant::Bomb: return kBombMarks[i];
    case Variant::Ice: return kIceMarks[i];
    case Variant::Plain: break;
  }
  return kPlainMarks[i];
}

// The star always carries its mark at kSampleA.
PagePoint TileMarkPoint(const Tile& t) { return t.kind != kStar && t.markAtB ? kSampleB : kSampleA; }

void RenderScene(const Scene& scene, PageCanvas& canvas) {
  // Painted on every call; each screen's draw function then repaints the whole game area, so
  // nothing of a previous scene survives.
  canvas.Fill({kGameWidth, 0, kPageWidth, kPageHeight}, kPageMargin);
  switch (scene.screen) {
    case Screen::Title: DrawTitle(canvas); break;
    case Screen::ContinueGame: DrawContinueGame(canvas, scene); break;
    case Screen::Board: DrawBoard(canvas, scene); break;
    case Screen::LevelWon: DrawLevelWon(canvas, scene); break;
    case Screen::Next: DrawNext(canvas, scene); break;
    case Screen::GameOver: DrawGameOver(canvas, scene); break;
    case Screen::Continue: DrawContinue(canvas, scene); break;
    case Screen::Back: DrawBack(canvas, scene); break;
  }
}

}  // namespace vorlint::practice
