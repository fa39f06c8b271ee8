#include "command_board.h"

#include <string>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/move_report.h"
#include "command_io.h"

namespace vorlint {

void PrintDecision(const ReadyBoard& board, std::ostream& out) {
  const BestMove best = FindBestMove(board);
  if (!best.Found()) {
    out << "best none\nstatus " << Quoted(kNoMoveCaption) << "\n";
    return;
  }
  const MoveOutcome& o = best.outcome;
  out << "best " << best.column << "," << best.row << " to " << best.targetColumn << "," << best.targetRow
      << " cleared " << o.cleared << " chain " << o.chainSteps << " combo " << o.comboSize << " last " << o.lastKind
      << " special " << (o.specialHit ? 1 : 0) << " groups " << o.groupsLeft << "\n";
  const MoveReport report = ReportMove(best);
  out << "status " << Quoted(report.caption) << (report.bold.value_or(false) ? " bold" : "") << "\n";
}

int InspectBoard(int argc, char** argv, std::ostream& out, std::ostream& err) {
  if (argc > 2) {
    err << "usage: vorlint-inspect board [FILE|-]\n";
    return kBadInput;
  }
  const std::string path = argc == 2 ? argv[1] : "-";
  const Input input = ReadInput(path);
  if (!input.problem.empty()) return Fail(err, path, input.problem);
  auto parsed = ParseBoards(input.bytes);
  if (auto* problem = std::get_if<std::string>(&parsed)) return Fail(err, path, *problem);
  const auto& boards = std::get<std::vector<BoardText>>(parsed);
  if (boards.size() != 1) return Fail(err, path, "expected one board, found " + std::to_string(boards.size()));
  const BoardVerdict verdict = AcceptBoard(boards.front().scanned, boards.front().specialCell);
  if (!verdict.Playable()) {
    out << "status " << Quoted(verdict.status) << "\n";
    return 0;
  }
  PrintDecision(verdict.ready, out);
  return 0;
}

}  // namespace vorlint
