#pragma once
// A widget set without a display, for tests: a virtual clock that a test
// advances, injected input, scripted answers to message boxes, a switch that
// makes timers unavailable, and an off-screen "screen" for every window that
// is repainted once after each delivered event, as a real desktop would.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/widgetset.h"
#include "platform/controls/component.h"
#include "platform/graphics/surface.h"

namespace lcl {

class THeadlessFormPeer;
class THeadlessControlPeer;

class THeadlessWidgetSet : public TWidgetSet {
 public:
  THeadlessWidgetSet();
  ~THeadlessWidgetSet() override;

  std::unique_ptr<TFormPeer> CreateFormPeer(TForm& form) override;
  std::unique_ptr<TButtonPeer> CreateButtonPeer(TButton& button, TFormPeer& parent) override;
  std::unique_ptr<TEditPeer> CreateEditPeer(TEdit& edit, TFormPeer& parent) override;
  TTimerId StartTimer(uint32_t interval_ms, std::function<void()> on_tick) override;
  void StopTimer(TTimerId id) override;
  void RunLoop() override;
  void QuitLoop() override;
  TModalResult MessageBox(const std::string& caption, const std::string& text) override;

  // The virtual clock, in milliseconds since the widget set was made.
  uint64_t Now() const { return now_; }
  // Moves the clock on, firing every tick that falls due on the way, in
  // order, each followed by a repaint.
  void Advance(uint64_t milliseconds);
  // When the next tick of a running timer falls due; 0 when none runs.
  uint64_t NextTickDue() const;
  size_t RunningTimers() const { return timers_.size(); }

  // Input over the main window, in client coordinates.
  void Press(int32_t x, int32_t y, TMouseButton button = mbLeft, TShiftState shift = {});
  void Release(int32_t x, int32_t y, TMouseButton button = mbLeft, TShiftState shift = {});
  void Click(int32_t x, int32_t y, TMouseButton button = mbLeft, TShiftState shift = {});
  // The user types text at the end of an edit box, one character a change.
  void Type(TEdit& edit, const std::string& text);
  // Tab moves the focus along the window's focus chain; Return activates
  // the focused control (a button clicks).
  void PressTab();
  void PressReturn();
  TObject* FocusedControl() const;
  // The user closes the main window.
  void CloseMainWindow();

  // Message boxes answer with this; each one's text is kept.
  void AnswerMessageBoxes(TModalResult answer) { answer_ = answer; }
  const std::vector<std::string>& MessageBoxTexts() const { return message_texts_; }
  // While set, StartTimer has no timer to give.
  void SetTimersUnavailable(bool unavailable) { good_timer_starts_ = unavailable ? 0 : -1; }
  // The next n timer starts succeed, every one after them fails.
  void FailTimerStartsAfter(int n) { good_timer_starts_ = n; }

  // What runs inside RunLoop: the loop returns when QuitLoop is called or
  // the script ends.
  void SetLoopScript(std::function<void()> script) { loop_script_ = std::move(script); }
  bool QuitRequested() const { return quit_requested_; }

  // The main window as the user would see it.
  THeadlessFormPeer& MainWindow() const;
  const TSurface& Screen() const;
  // Repaints done, one per window per delivered event that marked it.
  int RepaintCount() const { return repaints_; }
  // Repaints every window that has marked areas.
  void PaintPending();

  // Used by the peers.
  void Focus(THeadlessControlPeer* peer) { focused_ = peer; }
  void Forget(THeadlessFormPeer* form);
  void Forget(THeadlessControlPeer* control);

 private:
  struct Timer {
    uint32_t interval;
    uint64_t due;
    std::function<void()> on_tick;
  };

  std::vector<THeadlessFormPeer*> forms_;
  std::map<TTimerId, Timer> timers_;
  TTimerId next_timer_id_ = 1;
  uint64_t now_ = 0;
  int good_timer_starts_ = -1;  // starts left before they fail; -1: never fail
  TModalResult answer_ = TModalResult::mrOk;
  std::vector<std::string> message_texts_;
  std::function<void()> loop_script_;
  bool quit_requested_ = false;
  int repaints_ = 0;
  THeadlessControlPeer* focused_ = nullptr;
};

}  // namespace lcl
