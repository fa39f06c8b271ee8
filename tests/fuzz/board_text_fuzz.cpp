// Any text as boards, as vorlint-inspect board and bench take them: a message naming the line,
// or boards that read the same when written out again, each judged by the reader's rules and,
// when playable, searched and reported.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/move_report.h"
#include "fuzz_check.h"

namespace {

using namespace vorlint;
using fuzz::Require;

// Writes the board back to text, reads it again and compares, then has the reader judge it and,
// only when it is playable, searches it and checks the best move.
void CheckBoard(const BoardText& board) {
  std::string written = FormatBoard(board.scanned);
  // A column of -1 means no special cell, so no "special C,R" line is added; otherwise it is
  // appended in the input's own form, column first.
  if (board.specialCell.column != -1) {
    written += "special " + std::to_string(board.specialCell.column) + "," + std::to_string(board.specialCell.row) + "\n";
  }
  const auto again = ParseBoards(written);
  // The reread must give exactly one board, equal in its tile kinds and its special cell; a parse
  // problem leaves `boards` null and breaks the promise.
  const auto* boards = std::get_if<std::vector<BoardText>>(&again);
  Require(boards != nullptr && boards->size() == 1 && boards->front().scanned.kinds == board.scanned.kinds &&
              boards->front().specialCell == board.specialCell,
          "a board written out as text reads back the same");

  const BoardVerdict verdict = AcceptBoard(board.scanned, board.specialCell);
  // Unplayable boards are checked only for their status and get no search.
  if (!verdict.Playable()) {
    Require(verdict.status == "No animals" || verdict.status.starts_with("Bad animal: "),
            "an unplayable board is \"No animals\" or \"Bad animal: C,R\"");
    return;
  }
  const ReadyBoard& ready = verdict.ready;
  Require(ready.tileCount >= 1 && ready.tileCount <= kBoardSize * kBoardSize, "a playable board has 1 to 100 tiles");
  const BestMove best = FindBestMove(ready);
  if (best.Found()) {
    // Columns and rows are counted from 1 up to kBoardSize, both ends included.
    const auto onBoard = [](int32_t n) { return n >= 1 && n <= kBoardSize; };
    Require(onBoard(best.column) && onBoard(best.row) && onBoard(best.targetColumn) && onBoard(best.targetRow),
            "a move starts and lands on the board");
    Require(ready.board.At(best.column, best.row) != kEmpty, "a move lifts a tile");
    Require(best.targetColumn != best.column, "a move lands in another column");
    Require(best.outcome.cleared >= 0 && best.outcome.cleared <= ready.tileCount, "a move clears at most every tile");
    Require(!ReportMove(best).caption.empty(), "a move is reported on the status line");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The bytes are taken as text of exactly `size` characters, with no terminator needed, so
  // embedded zero bytes are read too.
  const auto parsed = ParseBoards(std::string_view(reinterpret_cast<const char*>(data), size));
  // ParseBoards gives either a problem message or the boards; a problem ends the input here.
  if (const auto* problem = std::get_if<std::string>(&parsed)) {
    Require(problem->starts_with("line ") || problem->starts_with("at the end of the input: ") ||
                *problem == "no board in the input",
            "a problem names its line");
    return 0;
  }
  for (const BoardText& board : std::get<std::vector<BoardText>>(parsed)) CheckBoard(board);
  return 0;
}
