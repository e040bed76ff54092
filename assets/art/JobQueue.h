#pragma once
// Runs jobs on a few threads, each job started in the order it was added, so a job may wait for
// the result of one added before it without ever waiting for a job that has not started.
#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace art {

class JobQueue {
 public:
  explicit JobQueue(unsigned threads);
  // Waits for every job.
  ~JobQueue();
  JobQueue(const JobQueue&) = delete;
  JobQueue& operator=(const JobQueue&) = delete;

  // The job's result (or the exception it threw) arrives through the future.
  template <class Job>
  auto add(Job job) -> std::shared_future<decltype(job())> {
    auto task = std::make_shared<std::packaged_task<decltype(job())()>>(std::move(job));
    std::shared_future<decltype(job())> result = task->get_future().share();
    push([task] { (*task)(); });
    return result;
  }

 private:
  void push(std::function<void()> job);
  void work();
  void stop();

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> jobs_;
  bool closing_ = false;
  std::vector<std::thread> threads_;
};

}  // namespace art
