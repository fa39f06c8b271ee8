/*
 * Implements the board subcommand and the two printers that the screen and window subcommands also
 * use. InspectBoard reads exactly one board from a file or from standard input. An unplayable
 * board prints its status and still exits 0. A playable board goes to PrintDecision and, with
 * --plan, to PrintPlan; the two differ only in the search they run and the words they print.
 */
#include "command_board.h"

#include <string>

#include "board/board_reader.h"
#include "board/board_text.h"
#include "board/move_finder.h"
#include "board/move_report.h"
#include "board/planner.h"
#include "command_io.h"

namespace vorlint {

namespace {

// "NAME C,R to T,Rt cleared N ..." and "STATUS "caption"", or "NAME none" and the no-move status.
void PrintMove(const BestMove& move, const char* name, const char* status, std::ostream& out) {
  if (!move.Found()) {
    out << name << " none\n" << status << " " << Quoted(kNoMoveCaption) << "\n";
    return;
  }
  const MoveOutcome& o = move.outcome;
  out << name << " " << move.column << "," << move.row << " to " << move.targetColumn << "," << move.targetRow
      << " cleared " << o.cleared << " chain " << o.chainSteps << " combo " << o.comboSize << " last " << o.lastKind
      << " special " << (o.specialHit ? 1 : 0) << " groups " << o.groupsLeft << "\n";
  const MoveReport report = ReportMove(move);
  // The word "bold" follows only when the report carries a bold flag set to true; an empty flag
  // counts as not bold.
  out << status << " " << Quoted(report.caption) << (report.bold.value_or(false) ? " bold" : "") << "\n";
}

}  // namespace

void PrintDecision(const ReadyBoard& board, std::ostream& out) { PrintMove(FindBestMove(board), "best", "status", out); }

void PrintPlan(const ReadyBoard& board, bool rowWarning, std::ostream& out) {
  PrintMove(FindPlannedMove(board, RowOutlook{.warned = rowWarning}), "plan", "plan status", out);
}

int InspectBoard(int argc, char** argv, std::ostream& out, std::ostream& err) {
  std::string path = "-";
  bool plan = false, warning = false, pathGiven = false;
  // The first word that is "-" or does not start with "--" becomes the path. A second such word,
  // or any other "--" word, gives the usage text. With no such word the path stays "-", and
  // standard input is read.
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--plan") plan = true;
    else if (a == "--warning") warning = true;
    else if (!pathGiven && (a == "-" || a.rfind("--", 0) != 0)) path = a, pathGiven = true;
    else {
      err << "usage: vorlint-inspect board [FILE|-] [--plan [--warning]]\n";
      return kBadInput;
    }
  }
  if (warning && !plan) {
    err << "vorlint-inspect board: --warning goes with --plan\n";
    return kBadInput;
  }
  const Input input = ReadInput(path);
  if (!input.problem.empty()) return Fail(err, path, input.problem);
  auto parsed = ParseBoards(input.bytes);
  if (auto* problem = std::get_if<std::string>(&parsed)) return Fail(err, path, *problem);
  const auto& boards = std::get<std::vector<BoardText>>(parsed);
  // A file of several boards separated by "---" is turned down here, although the bench subcommand
  // takes such files.
  if (boards.size() != 1) return Fail(err, path, "expected one board, found " + std::to_string(boards.size()));
  const BoardVerdict verdict = AcceptBoard(boards.front().scanned, boards.front().specialCell);
  if (!verdict.Playable()) {
    out << "status " << Quoted(verdict.status) << "\n";
    return 0;
  }
  PrintDecision(verdict.ready, out);
  if (plan) PrintPlan(verdict.ready, warning, out);
  return 0;
}

}  // namespace vorlint
