// Saves of the settings file killed at random moments: afterwards the file must hold the old
// record or the new one, whole, never a short, empty or missing file.
//
//   settings_save_kill [--trials N] [--seed S]
//       N trials (default 200). In each, a child process saves new records one after another
//       through SaveSettingsFile on the real file system, and is killed with SIGKILL after a delay
//       drawn evenly from 0 to three times the time a save takes, so that the kills land at every
//       point of a save. The file is then read back: it must hold the record of the save the kill
//       cut (put in place already) or the one before it (not yet). Prints how many trials found
//       each; exits 1 at the first file that is neither, naming the trial.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "native/std_file_system.h"
#include "settings/settings_file.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// A record to save over `old`: every byte differs from the old one's, so that any mix of the
// two, however torn, is told apart from both.
SettingsRecord NextRecord(const SettingsRecord& old, int trial) {
  SettingsRecord::Bytes bytes = old.bytes();
  for (size_t j = 0; j < bytes.size(); ++j) bytes[j] = static_cast<uint8_t>(bytes[j] + 1 + (j * 7 + static_cast<size_t>(trial)) % 255);
  return SettingsRecord(bytes);
}

std::vector<uint8_t> Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

bool Holds(const std::vector<uint8_t>& contents, const SettingsRecord& record) {
  return std::equal(contents.begin(), contents.end(), record.bytes().begin(), record.bytes().end());
}

// How long one save takes here, on average over a few.
Clock::duration SaveTime(const std::string& path) {
  StdFileSystem files;
  constexpr int kSaves = 20;
  const auto start = Clock::now();
  SettingsRecord record;
  for (int i = 0; i < kSaves; ++i) SaveSettingsFile(files, path, record = NextRecord(record, i));
  return (Clock::now() - start) / kSaves;
}

struct Tally {
  int oldRecord = 0, newRecord = 0;
};

// One trial: the file holds `current`; a child saves record after record over it, announcing
// each before it starts, until it is killed `delay` after its first announcement. The file must
// then hold the record of the last save announced (it got through) or the one before (it did
// not), which becomes `current`; false, with a message, when it holds anything else.
bool Trial(const std::string& path, int trial, Clock::duration delay, SettingsRecord& current, Tally& tally) {
  int announce[2];
  if (pipe(announce) != 0) {
    std::perror("pipe");
    return false;
  }
  const pid_t child = fork();
  if (child < 0) {
    std::perror("fork");
    return false;
  }
  if (child == 0) {
    close(announce[0]);
    StdFileSystem files;
    SettingsRecord record = current;
    for (uint32_t save = 1;; ++save) {
      record = NextRecord(record, static_cast<int>(save));
      if (write(announce[1], &save, sizeof save) != sizeof save) _exit(3);
      if (!SaveSettingsFile(files, path, record)) _exit(2);
    }
  }
  close(announce[1]);
  uint32_t save = 0, lastSave = 0;
  if (read(announce[0], &save, sizeof save) == sizeof save) {
    lastSave = save;
    std::this_thread::sleep_for(delay);
  }
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  while (read(announce[0], &save, sizeof save) == sizeof save) lastSave = save;
  close(announce[0]);
  if (WIFEXITED(status)) {
    std::fprintf(stderr, "trial %d: save %u failed (exit %d)\n", trial, lastSave, WEXITSTATUS(status));
    return false;
  }

  SettingsRecord before = current, last = current;
  for (uint32_t k = 1; k <= lastSave; ++k) before = last, last = NextRecord(last, static_cast<int>(k));
  const std::vector<uint8_t> contents = Contents(path);
  if (Holds(contents, last)) {
    ++tally.newRecord;
    current = last;
  } else if (Holds(contents, before)) {
    ++tally.oldRecord;
    current = before;
  } else {
    std::fprintf(stderr, "trial %d: killed in save %u, the file holds %zu bytes%s, neither that save's record nor the one before\n",
                 trial, lastSave, contents.size(), fs::exists(path) ? "" : " (it is missing)");
    return false;
  }
  return true;
}

bool ParseCount(std::string_view text, uint64_t& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return !text.empty() && error == std::errc{} && end == text.data() + text.size();
}

int Run(int argc, char** argv) {
  uint64_t trials = 200, seed = std::random_device{}();
  for (int i = 1; i < argc; i += 2) {
    const std::string_view option = argv[i];
    uint64_t* target = option == "--trials" ? &trials : option == "--seed" ? &seed : nullptr;
    if (target == nullptr || i + 1 == argc || !ParseCount(argv[i + 1], *target)) {
      std::fprintf(stderr, "usage: settings_save_kill [--trials N] [--seed S]\n");
      return 2;
    }
  }

  const fs::path folder = fs::temp_directory_path() / ("vorlint-save-kill-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string path = (folder / kSettingsFileName).string();
  const Clock::duration save = SaveTime(path);
  StdFileSystem files;
  SettingsRecord current;
  SaveSettingsFile(files, path, current);

  std::mt19937_64 random(seed);
  std::uniform_int_distribution<Clock::rep> delays(0, 3 * save.count());
  Tally tally;
  bool whole = true;
  for (int trial = 1; whole && trial <= static_cast<int>(trials); ++trial) {
    whole = Trial(path, trial, Clock::duration(delays(random)), current, tally);
  }
  fs::remove_all(folder);
  std::printf("trials %llu seed %llu save %lld us: killed before the replace %d, after it %d\n",
              static_cast<unsigned long long>(trials), static_cast<unsigned long long>(seed),
              static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(save).count()),
              tally.oldRecord, tally.newRecord);
  return whole ? 0 : 1;
}

}  // namespace
}  // namespace vorlint

int main(int argc, char** argv) { return vorlint::Run(argc, argv); }
