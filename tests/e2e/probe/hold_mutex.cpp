// vorlint-hold-mutex: holds a named mutex that the current user may not open, as a program
// running as administrator holds its own in the eyes of a program that does not.
// Usage: vorlint-hold-mutex NAME SECONDS
// Prints "holding" once the mutex is there and holds it for SECONDS (or until ended); prints
// "exists" and ends when the name is taken already, "cannot make it: error N" when it fails.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "winkit/scoped_win.h"
#include "winkit/text_win.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: vorlint-hold-mutex NAME SECONDS\n");
    return 2;
  }
  // The user's own SID, denied every access by the mutex's only entry.
  HANDLE token = nullptr;
  if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
    std::printf("cannot read the token: error %lu\n", GetLastError());
    return 1;
  }
  const vorlint::win32::ScopedHandle ownToken(token);
  DWORD size = 0;
  GetTokenInformation(token, TokenUser, nullptr, 0, &size);
  std::vector<unsigned char> user(size);
  if (size == 0 || !GetTokenInformation(token, TokenUser, user.data(), size, &size)) {
    std::printf("cannot read the user: error %lu\n", GetLastError());
    return 1;
  }
  PSID sid = reinterpret_cast<TOKEN_USER*>(user.data())->User.Sid;
  std::vector<unsigned char> acl(sizeof(ACL) + sizeof(ACCESS_DENIED_ACE) + GetLengthSid(sid));
  SECURITY_DESCRIPTOR descriptor{};
  if (!InitializeAcl(reinterpret_cast<ACL*>(acl.data()), static_cast<DWORD>(acl.size()), ACL_REVISION) ||
      !AddAccessDeniedAce(reinterpret_cast<ACL*>(acl.data()), ACL_REVISION, GENERIC_ALL, sid) ||
      !InitializeSecurityDescriptor(&descriptor, SECURITY_DESCRIPTOR_REVISION) ||
      !SetSecurityDescriptorDacl(&descriptor, TRUE, reinterpret_cast<ACL*>(acl.data()), FALSE)) {
    std::printf("cannot make the descriptor: error %lu\n", GetLastError());
    return 1;
  }
  SECURITY_ATTRIBUTES attributes{sizeof attributes, &descriptor, FALSE};
  const vorlint::win32::ScopedHandle mutex(CreateMutexW(&attributes, TRUE, vorlint::win32::Widen(argv[1]).c_str()));
  const DWORD error = GetLastError();
  if (mutex.get() == nullptr) {
    std::printf("cannot make it: error %lu\n", error);
    return 1;
  }
  if (error == ERROR_ALREADY_EXISTS) {
    std::printf("exists\n");
    return 1;
  }
  std::printf("holding\n");
  std::fflush(stdout);
  Sleep(static_cast<DWORD>(std::atof(argv[2]) * 1000));
  return 0;
}
