/*
 * Runs a function in a forked child and turns the way the child ended into a string. Memory shared
 * by both processes carries the text of an exception, and the wait status tells the rest.
 */
#include "journeys/rough/child_process.h"

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <stdexcept>

namespace Lexivo {
namespace {

constexpr unsigned kHangSeconds = 300;
using Message = std::array<char, 8192>;

[[noreturn]] void BeTheChild(const std::function<void()>& body, Message& thrown) {
  // Unhandled, the alarm's signal ends the process, so a hang comes back as a signal name.
  alarm(kHangSeconds);
  try {
    body();
  } catch (const std::exception& error) {
    std::snprintf(thrown.data(), thrown.size(), "%s", error.what());
  }
  std::exit(0);  // Not _exit: the leak sanitizer looks around at exit.
}

}  // namespace

std::string RunInChild(const std::function<void()>& body) {
  const Shared<Message> thrown;
  // Output still in the buffers would be copied by fork and printed twice.
  std::fflush(nullptr);
  const pid_t child = fork();
  if (child == 0) BeTheChild(body, *thrown);

  int status = 0;
  if (child < 0 || waitpid(child, &status, 0) != child) throw std::runtime_error("cannot run a child process");
  // Looked at before the status, because a child that threw still exits with 0.
  if (thrown->front()) return thrown->data();
  if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGKILL ? kKilled : strsignal(WTERMSIG(status));
  return WEXITSTATUS(status) == 0 ? "" : "exit status " + std::to_string(WEXITSTATUS(status));
}

void KillThisProcessIn(std::chrono::microseconds delay) {
  sigevent event{};
  event.sigev_notify = SIGEV_SIGNAL;
  event.sigev_signo = SIGKILL;
  // A time of zero would disarm the timer.
  const auto [seconds, micros] = std::lldiv(delay.count() + 1, 1'000'000);
  // A delay of 399 microseconds was made 400 above, which gives 0 seconds and 400000 nanoseconds.
  const itimerspec when{.it_value = {.tv_sec = seconds, .tv_nsec = micros * 1000}};
  timer_t timer{};
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0 || timer_settime(timer, 0, &when, nullptr) != 0) {
    throw std::runtime_error("cannot set a timer");
  }
}

}  // namespace Lexivo
