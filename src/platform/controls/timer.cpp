/*
 * Keeps one widget-set timer running only while the clock is enabled, has a nonzero interval and
 * has a handler. Each setter that changes one of these stops the old timer and asks for a new one
 * through Restart. Ticks go through the application's event delivery instead of calling the
 * handler directly. Values read from a layout are stored without Restart, and Loaded starts the
 * clock.
 */
#include "platform/controls/timer.h"

#include "platform/app/application.h"
#include "platform/controls/reader.h"
#include "platform/rtl/exceptions.h"

namespace lcl {

TTimer::~TTimer() { Stop(); }

void TTimer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Restart();
}

void TTimer::SetInterval(uint32_t interval) {
  if (interval == interval_) return;
  interval_ = interval;
  Restart();
}

void TTimer::SetOnTimer(TNotifyEvent handler) {
  on_timer_ = std::move(handler);
  Restart();
}

void TTimer::Restart() {
  Stop();
  if (!enabled_ || interval_ == 0 || !on_timer_) return;
  timer_id_ = WidgetSet().StartTimer(interval_, [this] { Tick(); });
  if (timer_id_ == 0) throw EOutOfResources("No timers available");
}

void TTimer::Stop() {
  if (timer_id_ == 0) return;
  // Without a widget set, the id is just forgotten.
  if (HasWidgetSet()) WidgetSet().StopTimer(timer_id_);
  timer_id_ = 0;
}

void TTimer::Tick() {
  Application->DeliverEvent([this] {
    // Checked again at delivery, since the handler may be empty by then.
    if (on_timer_) on_timer_(this);
  });
}

void TTimer::ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) {
  // The stored values take effect together, once the whole layout is read.
  if (name == "Enabled") {
    enabled_ = reader.Boolean(value);
  } else if (name == "Interval") {
    const int32_t interval = reader.Integer(value);
    if (interval < 0) reader.Fail("the interval cannot be negative");
    interval_ = static_cast<uint32_t>(interval);
  } else if (name == "OnTimer") {
    on_timer_ = reader.NotifyEvent(value);
  } else if (name == "left" || name == "top") {
    reader.Integer(value);  // the form designer's place for the clock
  } else {
    TComponent::ReadProperty(name, value, reader);
  }
}

void TTimer::Loaded() { Restart(); }

}  // namespace lcl
