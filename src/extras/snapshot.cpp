#include "extras/snapshot.h"

#include "extras/bmp_writer.h"

namespace vorlint {

namespace {
constexpr const char* kCrLf = "\r\n";
}  // namespace

std::string SnapshotSavedMessage(const std::string& appFolder) {
  return std::string("A picture file named ") + '"' + "Vorlint" + '"' +
         " was just created, showing a snapshot of what you currently see on your desktop." + kCrLf + kCrLf +
         "Here is the exact location of the bitmap:" + kCrLf + appFolder + kSnapshotFileName + kCrLf + kCrLf +
         "I saved it in the same place that you go to run my Vorlint.exe program when you use it.";
}

std::string SnapshotFailedMessage(const std::string& appFolder) {
  return std::string("The picture file could not be written here:") + kCrLf + appFolder + kSnapshotFileName +
         kCrLf + kCrLf + "The folder may be read-only, or the disk full. A picture saved there before is unchanged.";
}

void TakeSnapshot(Desktop& desktop, FormView& view, Form& form, MouseActuation& mouse, const std::string& appFolder) {
  view.SetWindowVisible(false);
  mouse.WaitMs(1000);
  // Encoded at once: the capture's pixels are valid only until the next capture.
  const std::vector<uint8_t> bmp = EncodeBmp(desktop.CaptureArea(desktop.VirtualScreen()));
  mouse.WaitMs(500);
  const bool saved = !bmp.empty() && WriteFileSafely(desktop.Files(), appFolder + kSnapshotFileName, bmp);
  mouse.WaitMs(500);
  form.SetLabelCaption(LabelId::Info, saved ? "Picture saved" : "Picture not saved");
  view.SetWindowVisible(true);
  view.ShowMessage(kSnapshotTitle, saved ? SnapshotSavedMessage(appFolder) : SnapshotFailedMessage(appFolder),
                   MessageIcon::Exclamation);
}

}  // namespace vorlint
