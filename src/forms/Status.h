#pragma once

#include <string>
#include <utility>

namespace torvane {

// What failed, where a caller acts on it; every other failure is Failed.
enum class StatusCode {
  Ok,
  Failed,
  OutOfMemory,            // a load that ran out of memory, or a module larger than a load may read
  SubclassParentMissing,  // a module that the loaded one subclasses from is not found
  InUseByAnotherRun,      // another run holds the module to change it
};

// The result of a Forms API operation: ok, or what failed with why in words for the user (the
// reason that the command line prints); the reason is empty where nothing more is known.
class [[nodiscard]] Status {
 public:
  Status() = default;

  static Status failed(std::string reason = {}) { return {StatusCode::Failed, std::move(reason)}; }
  static Status failed(StatusCode code, std::string reason) { return {code, std::move(reason)}; }

  bool ok() const { return code_ == StatusCode::Ok; }
  StatusCode code() const { return code_; }
  const std::string& reason() const { return reason_; }

  // The status of a call whose failure the caller does not test: a walk ends on the null object
  // that a failed read leaves, and a text that is not read prints as NULL.
  void ignore() const {}

 private:
  Status(StatusCode code, std::string reason) : code_(code), reason_(std::move(reason)) {}

  StatusCode code_ = StatusCode::Ok;
  std::string reason_;
};

}  // namespace torvane
