#include "platform/gtk2/gtk2_timers.h"

#include "platform/gtk2/gtk2_guard.h"

namespace lcl::gtk2 {
namespace {

// GLib owns the tick handler and frees it when the source is removed, which
// for a timer stopped inside its own tick is only after that tick returns.
gboolean Tick(gpointer data) {
  Guarded("timer", [data] { (*static_cast<std::function<void()>*>(data))(); });
  return G_SOURCE_CONTINUE;
}

void FreeTickHandler(gpointer data) { delete static_cast<std::function<void()>*>(data); }

}  // namespace

TGtk2Timers::~TGtk2Timers() {
  for (const auto& [id, source] : sources_) g_source_remove(source);
}

TTimerId TGtk2Timers::Start(uint32_t interval_ms, std::function<void()> on_tick) {
  auto* handler = new std::function<void()>(std::move(on_tick));
  const guint source =
      g_timeout_add_full(G_PRIORITY_DEFAULT, interval_ms, Tick, handler, FreeTickHandler);
  if (source == 0) {
    delete handler;
    return 0;
  }
  sources_[++last_id_] = source;
  return last_id_;
}

void TGtk2Timers::Stop(TTimerId id) {
  const auto found = sources_.find(id);
  if (found == sources_.end()) return;
  g_source_remove(found->second);
  sources_.erase(found);
}

}  // namespace lcl::gtk2
