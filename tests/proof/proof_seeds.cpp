/*
 * Picks seeds from environment variables and runs a caller's session on each, adding up sessions,
 * refreshes and failing seeds. A single asked seed wins over a first seed with a count, and a
 * refresh budget is the fallback. A seed counts as failing when the running test's failure count
 * grows during its session.
 */
#include "tests/proof/proof_seeds.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

namespace proof_testing {

namespace {

constexpr std::int64_t kRefreshesByDefault = 100'000;

// Unset gives nullopt; text that does not start with a number makes std::stoull throw.
std::optional<std::uint64_t> Number(const char* variable) {
  const char* text = std::getenv(variable);
  if (!text) return std::nullopt;
  return std::stoull(text);
}

// Failures so far in the running test, to tell which sessions failed.
int FailuresSoFar() {
  // Needs a running test: outside one, current_test_info() is null.
  const ::testing::TestResult* result = ::testing::UnitTest::GetInstance()->current_test_info()->result();
  int failures = 0;
  for (int part = 0; part < result->total_part_count(); ++part)
    failures += result->GetTestPartResult(part).failed();
  return failures;
}

}  // namespace

bool OnlyOneSeed() { return Number("ZUZAREVE_PROOF_SEED").has_value(); }

SeedsRun RunSeeds(const std::string& what, const SeedRange& range,
                  const std::function<std::int64_t(std::uint64_t seed)>& session) {
  SeedsRun run;
  auto one = [&](std::uint64_t seed) {
    // std::cerr is unbuffered, so the seed is out before its session starts.
    std::cerr << seed << ' ';
    int failures = FailuresSoFar();
    run.refreshes += session(seed);
    ++run.sessions;
    if (FailuresSoFar() > failures)
      run.failingSeeds += (run.failingSeeds.empty() ? "" : " ") + std::to_string(seed);
  };
  std::cerr << what << " of the seeds ";
  std::optional<std::uint64_t> only = Number("ZUZAREVE_PROOF_SEED");
  std::optional<std::uint64_t> first = Number("ZUZAREVE_PROOF_FIRST_SEED");
  std::optional<std::uint64_t> count = Number("ZUZAREVE_PROOF_SESSIONS");
  if (only) {
    if (*only >= range.firstSeed && *only <= range.lastSeed) one(*only);
  } else if (first && count) {
    // Places count from 1: with firstSeed 1001, place 11 and 10 sessions run seeds 1011 to 1020.
    for (std::uint64_t seed = range.firstSeed + *first - 1; seed < range.firstSeed + *first - 1 + *count;
         ++seed)
      one(seed);
  } else {
    auto wanted = static_cast<std::int64_t>(
        static_cast<double>(Number("ZUZAREVE_PROOF_REFRESHES").value_or(kRefreshesByDefault)) *
        range.shareOfRefreshes);
    // The budget is checked between sessions, so the last one may run past it.
    for (std::uint64_t seed = range.firstSeed; run.refreshes < wanted && seed <= range.lastSeed; ++seed)
      one(seed);
  }
  std::cerr << "\n";
  std::cout << what << ": failing seeds: " << (run.failingSeeds.empty() ? "none" : run.failingSeeds) << "\n";
  return run;
}

}  // namespace proof_testing
