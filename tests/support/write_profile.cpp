// write_profile NAME FILE: writes a display profile made in code with Little CMS (see
// lcms/made_profiles.h) as an ICC file, for tests that hand a profile to a program: a monitor's
// profile under Wine, stackem-practice --profile, vorlint-inspect screen --profile.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "lcms/made_profiles.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: write_profile NAME FILE.icc  (NAME: " << vorlint::kMadeProfileNames << ")\n";
    return 2;
  }
  const auto profile = vorlint::MadeProfile(argv[1]);
  if (!profile) {
    std::cerr << "write_profile: no profile named \"" << argv[1] << "\" (" << vorlint::kMadeProfileNames << ")\n";
    return 2;
  }
  std::ofstream file(argv[2], std::ios::binary);
  file.write(reinterpret_cast<const char*>(profile->data()), static_cast<std::streamsize>(profile->size()));
  file.close();
  if (!file) {
    std::cerr << "write_profile: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
