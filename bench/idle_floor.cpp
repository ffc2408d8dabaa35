// The least CPU any program pays here for waking at every refresh: it only sleeps to the
// start of each 1/70 s, as the window host does between two passes, for the given
// seconds, and prints the share of one core it used, from the scheduler's exact count.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

namespace {

constexpr std::chrono::microseconds kRefresh{14286};

long long RunNanoseconds() {
  long long nanoseconds = 0;
  std::ifstream("/proc/self/schedstat") >> nanoseconds;
  return nanoseconds;
}

}  // namespace

int main(int argc, char** argv) {
  int seconds = argc > 1 ? std::atoi(argv[1]) : 20;
  auto wake = std::chrono::steady_clock::now();
  auto end = wake + std::chrono::seconds(seconds);
  long long before = RunNanoseconds();
  while (wake < end) {
    wake += kRefresh;
    std::this_thread::sleep_until(wake);
  }
  double share = static_cast<double>(RunNanoseconds() - before) / 1e9 / seconds;
  std::printf("%.2f%% of one core, %.0f µs a refresh\n", 100 * share, share * 1e6 / 70);
}
