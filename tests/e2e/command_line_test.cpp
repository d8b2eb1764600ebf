// What the command line and the environment change: nothing of the game's
// own; no display ends the program with a hint.

#include <gtest/gtest.h>

#include <cstdio>

#include "e2e/game_session.h"

namespace e2e {
namespace {

std::optional<lcl::TPoint> FirstCircleAfterStart(TGameSession& session) {
  session.ClickStart();
  if (!session.WaitForBoard()) return std::nullopt;
  return session.WaitForCircle([](lcl::TPoint) { return true; }, 5s);
}

// Both runs at once, each on its own X server.
TEST(CommandLineTest, UnknownArgumentsChangeNothing) {
  TSessionOptions unknown_arguments;
  unknown_arguments.arguments = {"--foo", "bar"};
  TGameSession plain;
  TGameSession with_arguments(unknown_arguments);
  EXPECT_EQ(with_arguments.Display().RootPosition(with_arguments.MainWindow()), kClientOrigin);
  EXPECT_EQ(with_arguments.Client(), plain.Client());
  const std::optional<lcl::TPoint> plain_circle = FirstCircleAfterStart(plain);
  const std::optional<lcl::TPoint> circle = FirstCircleAfterStart(with_arguments);
  ASSERT_TRUE(plain_circle && circle);
  EXPECT_EQ(circle->X, plain_circle->X);
}

TEST(CommandLineTest, WithoutADisplayTheProgramSaysHowToRunItAndFails) {
  const std::string output_path = TemporaryPath("no-display.log");
  TChildProcess game({GamePath()}, TEnvironment{{"DISPLAY", ""}}, output_path);
  EXPECT_EQ(game.WaitForExit(30s), 1);
  const std::string output = ReadFile(output_path);
  EXPECT_NE(output.find("cannot open display"), std::string::npos) << output;
  EXPECT_NE(output.find("xvfb-run"), std::string::npos) << output;
  std::remove(output_path.c_str());
}

}  // namespace
}  // namespace e2e
