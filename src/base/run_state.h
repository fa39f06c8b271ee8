#pragma once

namespace vorlint {

// Whether the program is running: waits and clicks end early once it is not.
class RunState {
 public:
  virtual ~RunState() = default;
  virtual bool IsRunning() const = 0;
};

}  // namespace vorlint
