#pragma once

#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>

namespace torvane {

// One thread that runs its owner's tasks one at a time while the owner goes on, started once
// for a comparison rather than once for each of its kinds. Throws std::system_error when no
// thread can be started.
class HelperThread {
 public:
  HelperThread();
  // Waits for the task under way, then ends the thread.
  ~HelperThread();
  HelperThread(const HelperThread&) = delete;
  HelperThread& operator=(const HelperThread&) = delete;

  // Starts the task on the thread; the task before it must have been waited for.
  void start(std::function<void()> task);
  // Waits for the task, and throws what it threw.
  void wait();

 private:
  void serve();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::function<void()> task_;
  bool busy_ = false;
  bool ending_ = false;
  std::exception_ptr failure_;
  std::thread thread_;  // last, so that it starts with everything above made
};

}  // namespace torvane
