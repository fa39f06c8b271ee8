// vorlint-sim: the whole program against the practice game on a simulated desktop in virtual
// time. Plays until the practice game has ended N games and prints what happened.
//   vorlint-sim [--games N] [--seed S] [--speed V] [--frequency F --duration D] [--log FILE]
//               [--monitor X,Y,PERCENT]
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>

#include "settings/pacing_scale.h"
#include "sim_run.h"

namespace {

constexpr int kBadInput = 2;

const char* const kUsage =
    "usage: vorlint-sim [--games N] [--seed S] [--speed 0-100] [--frequency 0-100] [--duration 0-100]\n"
    "                   [--log FILE] [--monitor X,Y,PERCENT]\n"
    "  --monitor  the game on a 1920 x 1080 monitor at X,Y beside the 1280 x 1024 primary,\n"
    "             at a display scaling of PERCENT (100 to 300, in steps of 25)\n";

template <typename T>
bool Parse(const std::string& text, T low, T high, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
  return true;
}

// "X,Y,PERCENT": a monitor beside the primary one, not overlapping it.
bool ParseMonitor(const std::string& text, const vorlint::simrun::RunOptions& o, vorlint::simrun::GameMonitor& out) {
  const size_t first = text.find(','), second = first == std::string::npos ? first : text.find(',', first + 1);
  if (second == std::string::npos) return false;
  vorlint::simrun::GameMonitor m;
  if (!Parse(text.substr(0, first), -100000, 100000, m.left) || !Parse(text.substr(first + 1, second - first - 1), -100000, 100000, m.top) ||
      !Parse(text.substr(second + 1), 100, 300, m.percent) || m.percent % 25 != 0)
    return false;
  const bool apart = m.left + vorlint::simrun::GameMonitor::kWidth <= 0 || m.left >= o.primaryWidth ||
                     m.top + vorlint::simrun::GameMonitor::kHeight <= 0 || m.top >= o.primaryHeight;
  if (!apart) return false;
  out = m;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  vorlint::simrun::RunOptions o;
  for (int i = 1; i < argc; ++i) {
    const std::string name = argv[i];
    if (name == "--help" || name == "-h") {
      std::cout << kUsage;
      return 0;
    }
    if (i + 1 >= argc) {
      std::cerr << "vorlint-sim: " << name << " needs a value\n" << kUsage;
      return kBadInput;
    }
    const std::string value = argv[++i];
    bool ok = true;
    if (name == "--games") ok = Parse(value, 1, 100000, o.games);
    else if (name == "--seed") ok = Parse<uint64_t>(value, 0, UINT64_MAX, o.seed);
    else if (name == "--speed") ok = Parse(value, 0, 100, o.speed);
    else if (name == "--frequency") ok = Parse(value, 0, 100, o.frequency);
    else if (name == "--duration") ok = Parse(value, 0, 100, o.duration);
    else if (name == "--log") o.logPath = value;
    else if (name == "--monitor") {
      vorlint::simrun::GameMonitor m;
      ok = ParseMonitor(value, o, m);
      if (ok) o.gameMonitor = m;
    }
    else {
      std::cerr << "vorlint-sim: unknown option \"" << name << "\"\n" << kUsage;
      return kBadInput;
    }
    if (!ok) {
      std::cerr << "vorlint-sim: bad value \"" << value << "\" for " << name << "\n" << kUsage;
      return kBadInput;
    }
  }

  const vorlint::simrun::RunSummary s = vorlint::simrun::RunPracticeGames(o);
  if (o.gameMonitor)
    std::cout << "game on the monitor at " << o.gameMonitor->left << "," << o.gameMonitor->top << ", drawn at "
              << s.gamePercent << " %\n";
  std::cout << "games " << s.games << (s.timedOut ? " (stopped at the time limit)" : "") << "\n"
            << "moves " << s.moves << " rejected " << s.rejected << "\n"
            << "tiles cleared " << s.cleared << "\n"
            << "chains " << s.chains << " combos " << s.combos << "\n"
            << "presses " << s.presses << " stray clicks " << s.stray << "\n"
            << "faults " << s.faults << "\n";
  std::cout << "status texts:\n";
  for (const auto& [text, count] : s.statusTexts) std::cout << "  " << count << " \"" << text << "\"\n";
  std::cout << "safety: " << (s.violations.empty() ? "every press inside the game, released, cursor put back" : "VIOLATED")
            << "\n";
  for (size_t i = 0; i < s.violations.size() && i < 10; ++i) std::cout << "  " << s.violations[i] << "\n";
  std::printf("virtual time %s, real time %.2f s\n", vorlint::FormatClock(static_cast<int32_t>(s.virtualMs / 1000)).c_str(),
              s.realSeconds);
  return s.violations.empty() && !s.timedOut ? 0 : 1;
}
