// The safe write on the real file system: the old file survives any failure between writing
// the new contents and putting them in place.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "native/std_file_system.h"

namespace vorlint {
namespace {

namespace fs = std::filesystem;

class TempFolder {
 public:
  // Named after the test, so that tests running side by side do not meet.
  TempFolder()
      : path_(fs::temp_directory_path() /
              (std::string("vorlint-fs-") + ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempFolder() { fs::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
    return names;
  }

 private:
  fs::path path_;
};

std::vector<uint8_t> Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real file system, with a failure or a crash where the new file is complete but not yet
// in place.
class FailingReplace final : public FileSystem {
 public:
  enum class Mode { Fail, Crash };
  explicit FailingReplace(Mode mode) : mode_(mode) {}
  std::optional<int64_t> EnsureFile(const std::string& p) override { return real_.EnsureFile(p); }
  std::optional<std::vector<uint8_t>> ReadFile(const std::string& p) override { return real_.ReadFile(p); }
  bool WriteNewFile(const std::string& p, std::span<const uint8_t> b) override { return real_.WriteNewFile(p, b); }
  bool PutInPlace(const std::string&, const std::string&) override {
    if (mode_ == Mode::Crash) throw std::runtime_error("power cut");
    return false;
  }
  void RemoveFile(const std::string& p) override { real_.RemoveFile(p); }

 private:
  StdFileSystem real_;
  Mode mode_;
};

TEST(WriteFileSafely, ReplacesTheFileAndLeavesNothingElse) {
  TempFolder folder;
  const std::string path = folder.File("Pellucorde.sav");
  StdFileSystem files;
  const std::vector<uint8_t> first(1024, 7), second(1024, 9);
  ASSERT_TRUE(WriteFileSafely(files, path, first));
  ASSERT_TRUE(WriteFileSafely(files, path, second));
  EXPECT_EQ(Contents(path), second);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Pellucorde.sav"});
  EXPECT_FALSE(WriteFileSafely(files, folder.File("absent/Pellucorde.sav"), first)) << "no folder to write in";
}

TEST(WriteFileSafely, AFailureBeforeTheReplaceLeavesTheOldFileWhole) {
  TempFolder folder;
  const std::string path = folder.File("Pellucorde.sav");
  StdFileSystem real;
  const std::vector<uint8_t> old(1024, 42);
  ASSERT_TRUE(WriteFileSafely(real, path, old));

  FailingReplace failing(FailingReplace::Mode::Fail);
  EXPECT_FALSE(WriteFileSafely(failing, path, std::vector<uint8_t>(1024, 1)));
  EXPECT_EQ(Contents(path), old);
  EXPECT_EQ(folder.Names(), std::vector<std::string>{"Pellucorde.sav"}) << "the temporary file is cleaned up";

  // A crash at the same point leaves the old file too; the next save gets past the stale
  // temporary file.
  FailingReplace crashing(FailingReplace::Mode::Crash);
  EXPECT_THROW(WriteFileSafely(crashing, path, std::vector<uint8_t>(1024, 2)), std::runtime_error);
  EXPECT_EQ(Contents(path), old);
  const std::vector<uint8_t> next(1024, 3);
  EXPECT_TRUE(WriteFileSafely(real, path, next));
  EXPECT_EQ(Contents(path), next);
}

TEST(StdFileSystem, EnsureFileCreatesAnEmptyFileAndReportsLengths) {
  TempFolder folder;
  StdFileSystem files;
  const std::string path = folder.File("Pellucorde.sav");
  EXPECT_EQ(files.EnsureFile(path), 0);
  EXPECT_TRUE(fs::exists(path));
  ASSERT_TRUE(files.WriteNewFile(path, std::vector<uint8_t>(1025, 0)));
  EXPECT_EQ(files.EnsureFile(path), 1025);
  EXPECT_EQ(files.ReadFile(path)->size(), 1025u);
  EXPECT_EQ(files.EnsureFile(folder.File("no such folder/Pellucorde.sav")), std::nullopt);
  EXPECT_EQ(files.ReadFile(folder.File("absent.sav")), std::nullopt);
}

TEST(StdFileSystem, ReadsFilesUpToTheLimitAndRefusesFoldersAndLargerFiles) {
  TempFolder folder;
  StdFileSystem files;
  const std::string path = folder.File("large.bmp");
  std::ofstream(path).close();
  fs::resize_file(path, static_cast<uintmax_t>(kMaxReadBytes));
  EXPECT_EQ(files.ReadFile(path)->size(), static_cast<size_t>(kMaxReadBytes));
  fs::resize_file(path, static_cast<uintmax_t>(kMaxReadBytes) + 1);
  EXPECT_EQ(files.ReadFile(path), std::nullopt);
  EXPECT_EQ(files.ReadFile("/dev/zero"), std::nullopt) << "an endless file is read up to the limit only";
  EXPECT_EQ(files.ReadFile(folder.File("")), std::nullopt) << "a folder opens, but cannot be read";
}

TEST(StdFileSystem, FolderNamesInAnyScriptWork) {
  TempFolder folder;
  StdFileSystem files;
  const std::string sub = folder.File("Zoë – 游戏");
  fs::create_directories(fs::path(std::u8string(sub.begin(), sub.end())));
  const std::string path = sub + "/Pellucorde.sav";
  ASSERT_TRUE(WriteFileSafely(files, path, std::vector<uint8_t>(1024, 5)));
  EXPECT_EQ(files.EnsureFile(path), 1024);
}

}  // namespace
}  // namespace vorlint
