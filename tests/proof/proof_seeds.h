#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace proof_testing {

// Which sessions of a kind run, from the environment:
// - ZUZAREVE_PROOF_SEED: only the session of that seed, when it is of this kind;
// - ZUZAREVE_PROOF_FIRST_SEED and ZUZAREVE_PROOF_SESSIONS: that many sessions from the
//   first seed's place in each kind (1 is each kind's first seed), so that a long run
//   splits into processes that run seeds of their own;
// - else sessions from the kind's first seed on until they have run the refreshes
//   asked (ZUZAREVE_PROOF_REFRESHES, 100,000 by default, times the kind's share).
struct SeedRange {
  std::uint64_t firstSeed;
  std::uint64_t lastSeed;
  double shareOfRefreshes;
};

// What the sessions of a run came to.
struct SeedsRun {
  int sessions = 0;
  std::int64_t refreshes = 0;
  std::string failingSeeds;
};

// Runs each session of the range that the environment asks for, on past one that
// fails; a session gives the refreshes it ran. Prints the seeds as they start (a
// sanitizer ends the process at once: the last seed printed is the one it ended) and,
// at the end, every failing seed.
SeedsRun RunSeeds(const std::string& what, const SeedRange& range,
                  const std::function<std::int64_t(std::uint64_t seed)>& session);

// Only one session was asked for.
bool OnlyOneSeed();

}  // namespace proof_testing
