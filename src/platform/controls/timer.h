#pragma once
// A clock that runs OnTimer every Interval milliseconds while Enabled.
// Setting Enabled or Interval to the value it has does nothing; a new value
// stops the running period and, if the clock is enabled with an interval
// above 0 and a handler bound, starts a new full period from that moment.
// When the widget set has no timer to give, the new value stays stored and
// EOutOfResources "No timers available" is raised.

#include <cstdint>

#include "platform/app/widgetset.h"
#include "platform/controls/component.h"

namespace lcl {

class TTimer : public TComponent {
 public:
  using TComponent::TComponent;
  ~TTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  uint32_t Interval() const { return interval_; }
  void SetInterval(uint32_t interval);
  const TNotifyEvent& OnTimer() const { return on_timer_; }
  void SetOnTimer(TNotifyEvent handler);

  bool Running() const { return timer_id_ != 0; }

  void ReadProperty(const std::string& name, const TStreamValue& value, TReader& reader) override;
  void Loaded() override;

 private:
  void Restart();
  void Stop();
  void Tick();

  bool enabled_ = true;
  uint32_t interval_ = 1000;
  TNotifyEvent on_timer_;
  TTimerId timer_id_ = 0;
};

}  // namespace lcl
