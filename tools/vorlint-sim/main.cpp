// vorlint-sim: the whole program against the practice game on a simulated desktop in virtual
// time. Plays until the practice game has ended N games and prints what happened.
//   vorlint-sim [--games N] [--seed S] [--speed V] [--frequency F --duration D] [--log FILE]
//               [--animation MS] [--freeze-every S [--freeze-for MS]]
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
    "                   [--log FILE] [--animation MS] [--freeze-every SECONDS [--freeze-for MS]]\n"
    "  --animation      how long the game animates one clear, 0 to 10000 ms (default 240)\n"
    "  --freeze-every   the game hangs this often, as a busy browser does: its picture stands\n"
    "                   still and mouse input waits until the hang ends\n"
    "  --freeze-for     how long each hang lasts (default 5000 ms)\n";

template <typename T>
bool Parse(const std::string& text, T low, T high, T& out) {
  T value{};
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high) return false;
  out = value;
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
    else if (name == "--animation") {
      int32_t ms = 0;
      ok = Parse(value, 0, 10000, ms);
      o.animationMs = ms;
    }
    else if (name == "--freeze-every") {
      int64_t seconds = 0;
      ok = Parse<int64_t>(value, 1, 86400, seconds);
      o.freezeEveryMs = seconds * 1000;
    } else if (name == "--freeze-for") ok = Parse<int64_t>(value, 1, 3600000, o.freezeForMs);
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
  std::cout << "games " << s.games << (s.timedOut ? " (stopped at the time limit)" : "") << "\n"
            << "moves " << s.moves << " rejected " << s.rejected << "\n"
            << "tiles cleared " << s.cleared << "\n"
            << "chains " << s.chains << " combos " << s.combos << "\n"
            << "presses " << s.presses << " stray clicks " << s.stray << "\n"
            << (s.freezes > 0 ? "freezes " + std::to_string(s.freezes) + "\n" : "")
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
