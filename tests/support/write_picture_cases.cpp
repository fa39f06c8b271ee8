// write_picture_cases DIR [--seed S] [--boards N]: writes the picture cases (support/picture_cases.h)
// as screenshots DIR/NAME.bmp, each with the page at the same place inside a grey desktop, and
// DIR/cases.txt, one line "NAME X,Y" each with the game area's top-left corner in its screenshot.
// End-to-end tests show them as the practice window's page and compare what the program presses
// with what vorlint-inspect reads in the file.
#include <charconv>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "support/bmp_encoding.h"
#include "support/picture_cases.h"

namespace {

constexpr vorlint::Point kOrigin{13, 17};

bool Number(const char* text, uint64_t& out) {
  const std::string s(text);
  const auto [end, error] = std::from_chars(s.data(), s.data() + s.size(), out);
  return error == std::errc{} && end == s.data() + s.size();
}

}  // namespace

int main(int argc, char** argv) {
  uint64_t seed = 1, boards = 6;
  if (argc < 2) {
    std::cerr << "usage: write_picture_cases DIR [--seed S] [--boards N]\n";
    return 2;
  }
  for (int i = 2; i < argc; i += 2) {
    const std::string option = argv[i];
    uint64_t* value = option == "--seed" ? &seed : option == "--boards" ? &boards : nullptr;
    if (value == nullptr || i + 1 >= argc || !Number(argv[i + 1], *value) || (value == &boards && boards > 1000)) {
      std::cerr << "usage: write_picture_cases DIR [--seed S] [--boards N (0 to 1000)]\n";
      return 2;
    }
  }
  const std::string dir = argv[1];
  std::ofstream list(dir + "/cases.txt");
  for (const vorlint::fixtures::PictureCase& c : vorlint::fixtures::PictureCases(seed, static_cast<int>(boards))) {
    const int32_t width = kOrigin.x + vorlint::practice::kPageWidth + 11;
    const int32_t height = kOrigin.y + vorlint::practice::kPageHeight + 9;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, vorlint::PixelFromColor(vorlint::Rgb(96, 96, 96)));
    for (int32_t y = 0; y < vorlint::practice::kPageHeight; ++y)
      for (int32_t x = 0; x < vorlint::practice::kPageWidth; ++x)
        pixels[static_cast<size_t>(kOrigin.y + y) * width + kOrigin.x + x] = c.page.At(x, y);
    const std::string bytes =
        vorlint::fixtures::EncodeBmp(vorlint::Image{width, height, width, pixels.data(), vorlint::Point{}}, {});
    std::ofstream file(dir + "/" + c.name + ".bmp", std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    list << c.name << " " << kOrigin.x << "," << kOrigin.y << "\n";
    if (!file) {
      std::cerr << "write_picture_cases: cannot write " << dir << "/" << c.name << ".bmp\n";
      return 1;
    }
  }
  list.close();
  if (!list) {
    std::cerr << "write_picture_cases: cannot write " << dir << "/cases.txt\n";
    return 1;
  }
  return 0;
}
