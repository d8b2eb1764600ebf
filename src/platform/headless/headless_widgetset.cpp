/*
 * Provides a display-less widget set for tests, driven by a virtual clock and injected input. Each
 * form peer it creates is registered, and input methods act on the first registered form, then
 * call PaintPending, which counts a repaint for each shown form that reports marked areas. Timers
 * live in a map keyed by id with their due times and fire only inside Advance, never on their own.
 * Focus is a pointer to a control peer: PressTab moves it, PressReturn activates it, and Forget
 * clears it.
 */
#include "platform/headless/headless_widgetset.h"

#include <algorithm>

#include "platform/controls/edit.h"
#include "platform/controls/form.h"
#include "platform/headless/headless_peers.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

THeadlessWidgetSet::THeadlessWidgetSet() = default;
THeadlessWidgetSet::~THeadlessWidgetSet() = default;

std::unique_ptr<TFormPeer> THeadlessWidgetSet::CreateFormPeer(TForm& form) {
  auto peer = std::make_unique<THeadlessFormPeer>(*this, form);
  forms_.push_back(peer.get());
  return peer;
}

std::unique_ptr<TButtonPeer> THeadlessWidgetSet::CreateButtonPeer(TButton& button, TFormPeer&) {
  return std::make_unique<THeadlessButtonPeer>(*this, button);
}

std::unique_ptr<TEditPeer> THeadlessWidgetSet::CreateEditPeer(TEdit& edit, TFormPeer&) {
  return std::make_unique<THeadlessEditPeer>(*this, edit);
}

TTimerId THeadlessWidgetSet::StartTimer(uint32_t interval_ms, std::function<void()> on_tick) {
  // 0 means starts fail and return id 0, while a negative count is never decremented and so never
  // fails; with FailTimerStartsAfter(2) the count goes 2→1→0, and the third start returns 0.
  if (good_timer_starts_ == 0) return 0;
  if (good_timer_starts_ > 0) --good_timer_starts_;
  const TTimerId id = next_timer_id_++;
  // The first tick falls due one interval from now, so at now 100 with interval 50 it is due at
  // 150.
  timers_[id] = Timer{interval_ms, now_ + interval_ms, std::move(on_tick)};
  return id;
}

void THeadlessWidgetSet::StopTimer(TTimerId id) { timers_.erase(id); }

void THeadlessWidgetSet::RunLoop() {
  // After QuitLoop this returns at once; otherwise it paints and then runs the script a single
  // time.
  if (quit_requested_) return;
  PaintPending();
  if (loop_script_) loop_script_();
}

void THeadlessWidgetSet::QuitLoop() { quit_requested_ = true; }

TModalResult THeadlessWidgetSet::MessageBox(const std::string&, const std::string& text) {
  message_texts_.push_back(text);
  return answer_;
}

void THeadlessWidgetSet::Advance(uint64_t milliseconds) {
  const uint64_t end = now_ + milliseconds;
  while (true) {
    // Ties go to the lowest id, because the map is ordered and min_element keeps the first
    // minimum.
    auto next = std::min_element(timers_.begin(), timers_.end(), [](const auto& a, const auto& b) {
      return a.second.due < b.second.due;
    });
    // A tick due exactly at `end` still fires.
    if (next == timers_.end() || next->second.due > end) break;
    now_ = next->second.due;
    // The timer is rescheduled before its callback runs; with interval 30, Advance(100) from 0
    // fires at 30, 60 and 90 and leaves the next tick due at 120.
    next->second.due += next->second.interval;
    const std::function<void()> on_tick = next->second.on_tick;  // the tick may stop its timer
    on_tick();
    PaintPending();
  }
  now_ = end;
}

uint64_t THeadlessWidgetSet::NextTickDue() const {
  uint64_t due = 0;
  for (const auto& [id, timer] : timers_)
    if (due == 0 || timer.due < due) due = timer.due;
  return due;
}

THeadlessFormPeer& THeadlessWidgetSet::MainWindow() const {
  if (forms_.empty()) throw Exception("there is no window");
  return *forms_.front();
}

const TSurface& THeadlessWidgetSet::Screen() const { return MainWindow().screen; }

void THeadlessWidgetSet::Press(int32_t x, int32_t y, TMouseButton button, TShiftState shift) {
  MainWindow().Form().DeliverMouseDown(x, y, button, shift);
  PaintPending();
}

void THeadlessWidgetSet::Release(int32_t x, int32_t y, TMouseButton button, TShiftState shift) {
  MainWindow().Form().DeliverMouseUp(x, y, button, shift);
  PaintPending();
}

void THeadlessWidgetSet::Click(int32_t x, int32_t y, TMouseButton button, TShiftState shift) {
  Press(x, y, button, shift);
  Release(x, y, button, shift);
}

void THeadlessWidgetSet::Type(TEdit& edit, const std::string& text) {
  auto* peer = dynamic_cast<THeadlessEditPeer*>(edit.Peer());
  if (peer == nullptr) return;
  for (char c : text) {
    peer->UserEdit(peer->text + c);
    PaintPending();
  }
}

void THeadlessWidgetSet::PressTab() {
  const auto& chain = MainWindow().focus_chain;
  if (chain.empty()) return;
  auto it = std::find(chain.begin(), chain.end(), focused_);
  // Focus wraps to the front of the chain when nothing in the chain is focused or the last control
  // is.
  focused_ = (it == chain.end() || it + 1 == chain.end()) ? chain.front() : *(it + 1);
}

void THeadlessWidgetSet::PressReturn() {
  if (focused_ != nullptr) focused_->Activate();
  PaintPending();
}

TObject* THeadlessWidgetSet::FocusedControl() const {
  return focused_ != nullptr ? focused_->Control() : nullptr;
}

void THeadlessWidgetSet::CloseMainWindow() { MainWindow().Form().DeliverClose(); }

void THeadlessWidgetSet::PaintPending() {
  // Hidden windows are skipped, and a repaint is counted only when the form's own PaintPending
  // returns true.
  for (THeadlessFormPeer* form : forms_)
    if (form->shown && form->PaintPending()) ++repaints_;
}

void THeadlessWidgetSet::Forget(THeadlessFormPeer* form) { std::erase(forms_, form); }

void THeadlessWidgetSet::Forget(THeadlessControlPeer* control) {
  // A focused peer that goes away must not stay pointed to.
  if (focused_ == control) focused_ = nullptr;
}

}  // namespace lcl
