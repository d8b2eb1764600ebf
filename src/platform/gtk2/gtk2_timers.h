#pragma once
// Periodic timers on GLib timeouts of the default main context.

#include <glib.h>

#include <functional>
#include <map>

#include "platform/app/widgetset.h"

namespace lcl::gtk2 {

class TGtk2Timers {
 public:
  TGtk2Timers() = default;
  ~TGtk2Timers();  // stops the timers still running
  TGtk2Timers(const TGtk2Timers&) = delete;
  TGtk2Timers& operator=(const TGtk2Timers&) = delete;

  // Returns 0 when GLib gives no source.
  TTimerId Start(uint32_t interval_ms, std::function<void()> on_tick);
  // A removed GLib source is never dispatched again, so no tick comes after
  // this, not even one already due. Unknown ids are ignored.
  void Stop(TTimerId id);

 private:
  std::map<TTimerId, guint> sources_;
  TTimerId last_id_ = 0;
};

}  // namespace lcl::gtk2
