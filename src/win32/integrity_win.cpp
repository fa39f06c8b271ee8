#include "integrity_win.h"

#include <optional>
#include <vector>

#include "winkit/scoped_win.h"

namespace vorlint::win32 {

namespace {

// The integrity level of a process (the last sub-authority of its token's mandatory label:
// 0x2000 medium, 0x3000 high), or nothing when it cannot be read.
std::optional<DWORD> IntegrityLevel(HANDLE process) {
  HANDLE rawToken = nullptr;
  if (!OpenProcessToken(process, TOKEN_QUERY, &rawToken)) return std::nullopt;
  const ScopedHandle token(rawToken);
  DWORD size = 0;
  GetTokenInformation(token.get(), TokenIntegrityLevel, nullptr, 0, &size);
  if (size < sizeof(TOKEN_MANDATORY_LABEL)) return std::nullopt;
  std::vector<unsigned char> buffer(size);
  if (!GetTokenInformation(token.get(), TokenIntegrityLevel, buffer.data(), size, &size)) return std::nullopt;
  const PSID sid = reinterpret_cast<const TOKEN_MANDATORY_LABEL*>(buffer.data())->Label.Sid;
  if (sid == nullptr || !IsValidSid(sid)) return std::nullopt;
  const UCHAR count = *GetSidSubAuthorityCount(sid);
  if (count == 0) return std::nullopt;
  return *GetSidSubAuthority(sid, count - 1u);
}

// This process's level: it does not change while the process runs, so it is read once.
const std::optional<DWORD>& OwnIntegrityLevel() {
  static const std::optional<DWORD> level = IntegrityLevel(GetCurrentProcess());
  return level;
}

}  // namespace

bool ElevationCheck::RunsAboveThisProcess(HWND window) {
  DWORD processId = 0;
  GetWindowThreadProcessId(window, &processId);
  if (processId == 0) return false;
  if (window == window_ && processId == processId_) return above_;
  const ScopedHandle process(OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId));
  if (process.get() == nullptr) return false;
  const std::optional<DWORD> theirs = IntegrityLevel(process.get());
  const std::optional<DWORD>& ours = OwnIntegrityLevel();
  if (!theirs || !ours) return false;  // not kept: the next step reads again
  window_ = window;
  processId_ = processId;
  above_ = *theirs > *ours;
  return above_;
}

}  // namespace vorlint::win32
