#include "win32_file_system.h"

#include <windows.h>

#include <algorithm>

#include "winkit/text_win.h"

namespace vorlint::win32 {

namespace {

// Owns a file handle from CreateFileW.
class ScopedFile {
 public:
  explicit ScopedFile(HANDLE h) : h_(h) {}
  ~ScopedFile() {
    if (valid()) CloseHandle(h_);
  }
  ScopedFile(const ScopedFile&) = delete;
  ScopedFile& operator=(const ScopedFile&) = delete;
  bool valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE get() const { return h_; }
  // Closes now and tells whether the close succeeded: a write may fail only there.
  bool Close() {
    const bool ok = CloseHandle(h_) != FALSE;
    h_ = INVALID_HANDLE_VALUE;
    return ok;
  }

 private:
  HANDLE h_;
};

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<int64_t> LengthOf(HANDLE file) {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(file, &size)) return std::nullopt;
  return static_cast<int64_t>(size.QuadPart);
}

}  // namespace

std::optional<int64_t> Win32FileSystem::EnsureFile(const std::string& path) {
  const std::wstring wide = Widen(path);
  // An existing file is only looked at, so that a read-only one still loads.
  {
    ScopedFile existing(CreateFileW(wide.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr));
    if (existing.valid()) return LengthOf(existing.get());
  }
  ScopedFile created(CreateFileW(wide.c_str(), GENERIC_READ | FILE_APPEND_DATA, kShareAll, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!created.valid()) return std::nullopt;
  return LengthOf(created.get());
}

std::optional<std::vector<uint8_t>> Win32FileSystem::ReadFile(const std::string& path) {
  ScopedFile file(CreateFileW(Widen(path).c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) return std::nullopt;
  const auto length = LengthOf(file.get());
  if (!length || *length > kMaxReadBytes) return std::nullopt;
  std::vector<uint8_t> bytes(static_cast<size_t>(*length));
  size_t done = 0;
  while (done < bytes.size()) {
    DWORD got = 0;
    const DWORD want = static_cast<DWORD>(bytes.size() - done);
    if (!::ReadFile(file.get(), bytes.data() + done, want, &got, nullptr)) return std::nullopt;
    if (got == 0) break;  // the file shrank while we read it
    done += got;
  }
  bytes.resize(done);
  return bytes;
}

bool Win32FileSystem::WriteNewFile(const std::string& path, std::span<const uint8_t> bytes) {
  ScopedFile file(CreateFileW(Widen(path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                              nullptr));
  if (!file.valid()) return false;
  size_t done = 0;
  while (done < bytes.size()) {
    constexpr size_t kChunk = 1 << 20;
    const DWORD want = static_cast<DWORD>(std::min(kChunk, bytes.size() - done));
    DWORD wrote = 0;
    if (!WriteFile(file.get(), bytes.data() + done, want, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  if (!FlushFileBuffers(file.get())) return false;
  return file.Close();
}

bool Win32FileSystem::PutInPlace(const std::string& from, const std::string& to) {
  return MoveFileExW(Widen(from).c_str(), Widen(to).c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) !=
         FALSE;
}

void Win32FileSystem::RemoveFile(const std::string& path) { DeleteFileW(Widen(path).c_str()); }

}  // namespace vorlint::win32
