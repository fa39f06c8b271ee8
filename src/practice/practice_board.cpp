#include "practice/practice_board.h"

namespace vorlint::practice {

namespace {
constexpr int kMinGroup = 5;
}

int PracticeBoard::Height(int col) const {
  const int top = TopRow(col);
  return top == 0 ? 0 : kRows - top + 1;
}

int PracticeBoard::TopRow(int col) const {
  for (int row = 1; row <= kRows; ++row)
    if (!At(col, row).Empty()) return row;
  return 0;
}

int PracticeBoard::TileCount() const {
  int n = 0;
  for (int col = 1; col <= kColumns; ++col) n += Height(col);
  return n;
}

bool PracticeBoard::CanDrop(int col, int row, int target) const {
  if (col < 1 || col > kColumns || row < 1 || row > kRows || target < 1 || target > kColumns) return false;
  if (target == col || At(col, row).Empty()) return false;
  const int lifted = row - TopRow(col) + 1;
  const int targetTop = TopRow(target);
  return targetTop != 0 && targetTop - lifted >= 1;
}

void PracticeBoard::Drop(int col, int row, int target) {
  const int top = TopRow(col);
  const int lifted = row - top + 1;
  const int newTop = TopRow(target) - lifted;
  for (int i = 0; i < lifted; ++i) {
    At(target, newTop + i) = At(col, top + i);
    At(col, top + i) = Tile{};
  }
}

ClearStep PracticeBoard::FindClear() const {
  ClearStep step;
  // Label the four-connected regions of one kind with a flood fill over an explicit stack.
  std::array<std::array<int, kRows>, kColumns> region{};
  std::array<int, kColumns * kRows + 1> regionSize{};
  int regions = 0;
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      if (At(col, row).Empty() || region[col - 1][row - 1] != 0) continue;
      const int id = ++regions;
      const uint8_t kind = At(col, row).kind;
      std::array<std::array<int, 2>, kColumns * kRows> stack{};
      int depth = 0;
      stack[depth++] = {col, row};
      region[col - 1][row - 1] = id;
      while (depth > 0) {
        const auto [c, r] = stack[--depth];
        ++regionSize[id];
        constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
        for (const auto& d : kSteps) {
          const int nc = c + d[0], nr = r + d[1];
          if (nc < 1 || nc > kColumns || nr < 1 || nr > kRows) continue;
          if (region[nc - 1][nr - 1] != 0 || At(nc, nr).kind != kind) continue;
          region[nc - 1][nr - 1] = id;
          stack[depth++] = {nc, nr};
        }
      }
    }
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      const int id = region[col - 1][row - 1];
      step.cleared[col - 1][row - 1] = id != 0 && regionSize[id] >= kMinGroup;
    }
  // Bombs and ice that clear take more tiles with them, which may be bombs and ice in turn.
  CellMask fired{};
  for (bool widened = true; widened;) {
    widened = false;
    for (int col = 1; col <= kColumns; ++col)
      for (int row = 1; row <= kRows; ++row) {
        const Tile& t = At(col, row);
        if (!step.cleared[col - 1][row - 1] || t.variant == Variant::Plain || fired[col - 1][row - 1]) continue;
        fired[col - 1][row - 1] = true;
        widened = true;
        for (int c = 1; c <= kColumns; ++c)
          for (int r = 1; r <= kRows; ++r) {
            const bool hit = t.variant == Variant::Bomb ? (c - col) * (c - col) <= 1 && (r - row) * (r - row) <= 1
                                                        : r == row;
            if (hit && !At(c, r).Empty()) step.cleared[c - 1][r - 1] = true;
          }
      }
  }
  for (int col = 1; col <= kColumns; ++col)
    for (int row = 1; row <= kRows; ++row) {
      if (!step.cleared[col - 1][row - 1]) continue;
      ++step.count;
      if (At(col, row).kind == kStar) ++step.stars;
      if (At(col, row).variant != Variant::Plain) ++step.specials;
    }
  return step;
}

FallRows PracticeBoard::RemoveWithGravity(const CellMask& cleared) {
  FallRows fall{};
  for (int col = 1; col <= kColumns; ++col) {
    // Walk up from the bottom, packing the survivors down.
    int write = kRows;
    for (int row = kRows; row >= 1; --row) {
      const Tile t = At(col, row);
      if (t.Empty() || cleared[col - 1][row - 1]) continue;
      At(col, write) = t;
      fall[col - 1][write - 1] = static_cast<uint8_t>(write - row);
      --write;
    }
    for (int row = write; row >= 1; --row) At(col, row) = Tile{};
  }
  return fall;
}

bool PracticeBoard::RiseOverflows() const {
  for (int col = 1; col <= kColumns; ++col)
    if (Height(col) == kRows) return true;
  return false;
}

void PracticeBoard::Rise(const std::array<Tile, kColumns>& bottom) {
  for (int col = 1; col <= kColumns; ++col) {
    for (int row = 1; row < kRows; ++row) At(col, row) = At(col, row + 1);
    At(col, kRows) = bottom[col - 1];
  }
}

}  // namespace vorlint::practice
