// Many games of random input on the headless widget set: presses and clicks
// anywhere with any button and modifiers, catches, typing into the level
// box, restarts (also in quick succession during catches) and waits. After
// every event the game must be in a state it can be in: while a game runs,
// level 1 to 15, 0 to 6 catches, the clock running at 100 minus 10 ms per
// catch; a won game at level 16 with its clock stopped; a lost one stopped.
//
// LONGPLAY_GAMES sets the number of games (starts of a game); the choices
// of this test come from a generator of its own with a fixed seed.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <deque>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "support/game_fixture.h"

using namespace unit1;

namespace {

// A Debug build plays these in well under a minute; CI asks for more.
constexpr int kDefaultGames = 500;
constexpr uint32_t kSeed = 20240611;
constexpr int32_t kLossLine = 563;  // a circle this low ends the game

int GamesToPlay() {
  const char* text = std::getenv("LONGPLAY_GAMES");
  if (text == nullptr || *text == '\0') return kDefaultGames;
  char* end = nullptr;
  const long games = std::strtol(text, &end, 10);
  return (*end == '\0' && games > 0 && games <= 10'000'000) ? static_cast<int>(games) : kDefaultGames;
}

// How a game is played until it ends or is started again.
enum class Player { Winner, Idler, Random, Restless };

}  // namespace

class LongPlay : public Game {
 protected:
  int32_t Uniform(int32_t low, int32_t high) {
    return std::uniform_int_distribution<int32_t>(low, high)(random_);
  }
  bool Chance(double p) { return std::bernoulli_distribution(p)(random_); }

  // --- the checks, after every event -----------------------------------

  void Note(const std::string& event) {
    std::ostringstream line;
    line << "game " << starts_ << ": " << event << " -> LEVEL " << LEVEL << ", I " << I << ", START "
         << START << ", Interval " << form->Timer1->Interval();
    trace_.push_back(line.str());
    if (trace_.size() > 12) trace_.pop_front();
  }

  std::string Trace() const {
    std::string text = "\nlast events:\n";
    for (const std::string& line : trace_) text += "  " + line + "\n";
    return text;
  }

  void CheckAfter(const std::string& event, bool ticked = false) {
    if (HasFatalFailure()) return;
    Note(event);

    if (START) {
      CheckRunning();
      if (ticked) {
        EXPECT_EQ(form->Edit1->Text(), std::to_string(LEVEL) + ". level") << Trace();
      }
    } else if (was_running_) {
      CheckEnded();
    } else if (starts_ > 0) {
      CheckStillOver();
    }
    was_running_ = START;
  }

  void CheckRunning() {
    ASSERT_GE(LEVEL, 1) << Trace();
    ASSERT_LE(LEVEL, 15) << Trace();
    ASSERT_GE(I, 0) << Trace();
    ASSERT_LE(I, 6) << Trace();
    ASSERT_TRUE(form->Timer1->Enabled()) << Trace();
    ASSERT_TRUE(form->Timer1->Running()) << Trace();
    ASSERT_EQ(form->Timer1->Interval(), static_cast<uint32_t>(100 - 10 * I)) << Trace();
  }

  // The event just handled ended the game: a catch won it or a tick lost it.
  void CheckEnded() {
    ASSERT_FALSE(form->Timer1->Enabled()) << Trace();
    ASSERT_FALSE(form->Timer1->Running()) << Trace();
    if (LEVEL == 16) {
      ASSERT_EQ(I, 0) << Trace();
      ++wins_;
      won_ = true;
    } else {
      ASSERT_GE(LEVEL, 1) << Trace();
      ASSERT_LE(LEVEL, 15) << Trace();
      bool low_circle = false;
      for (int32_t k = 1; k <= LEVEL; ++k) low_circle = low_circle || B[k] >= kLossLine;
      ASSERT_TRUE(low_circle) << "stopped without a circle at the bottom" << Trace();
      ++losses_;
      won_ = false;
    }
  }

  // Nothing but a start changes an ended game.
  void CheckStillOver() {
    ASSERT_FALSE(form->Timer1->Enabled()) << Trace();
    ASSERT_FALSE(form->Timer1->Running()) << Trace();
    if (won_) {
      ASSERT_EQ(LEVEL, 16) << Trace();
    }
  }

  // --- the events -------------------------------------------------------

  int32_t AnyCoordinate(int32_t size) {
    switch (Uniform(0, 3)) {
      case 0:
        return Uniform(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
      case 1: {
        static constexpr int32_t kEdges[] = {std::numeric_limits<int32_t>::min(), -65536, -1, 0, 1, 65535,
                                             std::numeric_limits<int32_t>::max()};
        return kEdges[Uniform(0, 6)];
      }
      default:
        return Uniform(-20, size + 20);
    }
  }

  lcl::TMouseButton AnyButton() { return static_cast<lcl::TMouseButton>(Uniform(0, 4)); }
  lcl::TShiftState AnyShift() { return lcl::TShiftState{static_cast<uint16_t>(Uniform(0, 127))}; }

  void PressAnywhere() {
    const int32_t x = AnyCoordinate(596), y = AnyCoordinate(1005);
    const lcl::TMouseButton button = AnyButton();
    if (Chance(0.5)) {
      ws->Click(x, y, button, AnyShift());
      CheckAfter("click at " + std::to_string(x) + "," + std::to_string(y));
    } else if (Chance(0.5)) {
      ws->Press(x, y, button, AnyShift());
      CheckAfter("press at " + std::to_string(x) + "," + std::to_string(y));
    } else {
      ws->Release(x, y, button, AnyShift());
      CheckAfter("release at " + std::to_string(x) + "," + std::to_string(y));
    }
  }

  // Presses at or near the centre of a circle in play, at times just
  // outside its reach.
  void PressNearCircle() {
    if (LEVEL < 1 || LEVEL > 20) return PressAnywhere();
    const int32_t k = Uniform(1, LEVEL);
    const int32_t x = A[k] + (Chance(0.5) ? 0 : Uniform(-21, 21));
    const int32_t y = B[k] + (Chance(0.5) ? 0 : Uniform(-21, 21));
    PressPlayArea(x, y, AnyButton());
    CheckAfter("press near circle " + std::to_string(k));
  }

  void CatchLowest() {
    if (LEVEL < 1 || LEVEL > 20) return;
    int32_t lowest = 1;
    for (int32_t k = 2; k <= LEVEL; ++k)
      if (B[k] > B[lowest]) lowest = k;
    Catch(lowest);
    CheckAfter("catch of the lowest circle");
  }

  void TypeIntoLevelBox() {
    const int32_t length = Chance(0.9) ? Uniform(0, 12) : Uniform(13, 4096);
    std::string text(static_cast<size_t>(length), ' ');
    for (char& c : text) c = static_cast<char>(Uniform(0x20, 0x7E));
    ws->Type(*form->Edit1, text);
    CheckAfter("typed " + std::to_string(length) + " characters");
  }

  void Restart() {
    if (Chance(0.7)) {
      Start();
    } else {
      // From the keyboard: Return on the focused control, which is the
      // start button unless Tab has moved the focus on.
      if (Chance(0.3)) ws->PressTab();
      if (ws->FocusedControl() != form->Button1) {
        ws->PressReturn();
        CheckAfter("return, not on the start button");
        return;
      }
      ws->PressReturn();
    }
    ++starts_;
    CheckAfter("start");
  }

  // Starts again and again with catches between the starts.
  void HammerRestart() {
    for (int32_t round = Uniform(2, 6); round > 0; --round) {
      Restart();
      if (Chance(0.7)) PressNearCircle();
    }
  }

  void OneTick() {
    if (ws->RunningTimers() == 0) return;
    ws->Advance(ws->NextTickDue() - ws->Now());
    CheckAfter("tick", true);
  }

  // Waits, checking after each tick on the way.
  void Wait(uint64_t milliseconds) {
    const uint64_t end = ws->Now() + milliseconds;
    for (uint64_t due = ws->NextTickDue(); due != 0 && due <= end; due = ws->NextTickDue()) {
      ws->Advance(due - ws->Now());
      CheckAfter("tick while waiting", true);
      if (HasFatalFailure()) return;
    }
    ws->Advance(end - ws->Now());
  }

  void RandomEvent() {
    switch (Uniform(0, 9)) {
      case 0:
      case 1:
        return PressAnywhere();
      case 2:
      case 3:
        return PressNearCircle();
      case 4:
        return TypeIntoLevelBox();
      case 5:
      case 6:
        return OneTick();
      case 7:
        return Wait(static_cast<uint64_t>(Uniform(0, 3000)));
      case 8:
        return Chance(0.1) ? HammerRestart() : Wait(static_cast<uint64_t>(Uniform(0, 50)));
      default:
        return Chance(0.05) ? Restart() : PressNearCircle();
    }
  }

  // A careful player who catches the lowest circle after every tick, with
  // some stray input between; wins unless the strays lose the game.
  void PlayToWin() {
    while (START && !HasFatalFailure()) {
      OneTick();
      if (!START) break;
      CatchLowest();
      if (Chance(0.1)) PressAnywhere();
      if (Chance(0.02)) TypeIntoLevelBox();
    }
  }

  // Waits, presses anywhere and types, but never starts again: loses.
  void PlayIdly() {
    while (START && !HasFatalFailure()) {
      switch (Uniform(0, 2)) {
        case 0:
          PressAnywhere();
          break;
        case 1:
          TypeIntoLevelBox();
          break;
        default:
          Wait(static_cast<uint64_t>(Uniform(0, 3000)));
      }
    }
  }

  void PlayRandomly(double restart_chance) {
    const int starts = starts_;
    while (START && starts_ == starts && !HasFatalFailure()) {
      if (Chance(restart_chance)) return;  // the caller starts the next game
      RandomEvent();
    }
  }

  // A few events on the ended game, which must change nothing of it.
  void PlayAfterTheEnd() {
    for (int32_t events = Uniform(0, 3); events > 0 && !START && !HasFatalFailure(); --events)
      Chance(0.5) ? PressAnywhere() : Wait(static_cast<uint64_t>(Uniform(0, 1000)));
  }

  void Play(Player player) {
    switch (player) {
      case Player::Winner:
        return PlayToWin();
      case Player::Idler:
        return PlayIdly();
      case Player::Random:
        return PlayRandomly(0.0);
      case Player::Restless:
        return PlayRandomly(0.05);
    }
  }

  // The first game is won and the second lost, whatever the number of games.
  Player PlayerOfGame(int game) {
    if (game == 1) return Player::Winner;
    if (game == 2) return Player::Idler;
    switch (Uniform(0, 9)) {
      case 0:
        return Player::Winner;
      case 1:
        return Player::Idler;
      case 2:
      case 3:
      case 4:
        return Player::Random;
      default:
        return Player::Restless;
    }
  }

  std::mt19937 random_{kSeed};
  std::deque<std::string> trace_;
  int starts_ = 0;
  int wins_ = 0;
  int losses_ = 0;
  bool was_running_ = false;
  bool won_ = false;
};

TEST_F(LongPlay, RandomGamesKeepTheGameInAValidState) {
  const int games = GamesToPlay();
  // Input before the first start counts for nothing.
  for (int events = 0; events < 20; ++events) Chance(0.5) ? PressAnywhere() : TypeIntoLevelBox();
  EXPECT_EQ(LEVEL, 0);
  EXPECT_FALSE(form->Timer1->Enabled());

  while (starts_ < games && !HasFatalFailure()) {
    Restart();
    if (!START) continue;  // Return fell on another control
    Play(PlayerOfGame(starts_));
    PlayAfterTheEnd();
  }
  RecordProperty("games", starts_);
  RecordProperty("wins", wins_);
  RecordProperty("losses", losses_);
  EXPECT_GE(wins_, 1);
  if (games >= 2) {
    EXPECT_GE(losses_, 1);
  }
}
