/* Times a program's start-up on the X display in DISPLAY, from exec to its
 * window mapped and painted, and reports the program's peak memory.
 *
 *   startup_probe SETTLE_MS PROGRAM [ARGUMENTS...]
 *
 * prints "PAINTED_MS MAPPED_MS PEAK_RSS_KB" and exits 0, or says what went
 * wrong on standard error and exits 1.
 *
 * The probe watches the root window with the DAMAGE extension, which reports
 * every drawing on the screen as it happens, the server's own painting of a
 * newly mapped window's background included. "Painted" is the last drawing
 * after which the screen stays unchanged for SETTLE_MS: the moment the window
 * first showed the content it settles on. The probe itself reads no pixels,
 * so it adds no load to the server while the program starts. Afterwards the
 * program is terminated and its peak resident size is taken from wait4. */

#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

enum { kGiveUpMs = 30000, kSliceMs = 20 };

/* Wall-clock time to the microsecond: a run lasts a second or two, too short
 * for clock adjustments to matter. */
static double NowMs(void) {
  struct timeval now;
  gettimeofday(&now, NULL);
  return (double)now.tv_sec * 1e3 + (double)now.tv_usec / 1e3;
}

static pid_t Launch(Display* display, char* argv[]) {
  const pid_t pid = fork();
  if (pid == 0) {
    fcntl(ConnectionNumber(display), F_SETFD, FD_CLOEXEC);
    execvp(argv[0], argv);
    perror(argv[0]);
    _exit(127);
  }
  return pid;
}

/* Ends the program and returns its peak resident size in kB, or -1. */
static long Reap(pid_t pid) {
  struct rusage usage;
  int status = 0;
  kill(pid, SIGTERM);
  for (int waited_ms = 0; waited_ms < 3000; waited_ms += 10) {
    if (wait4(pid, &status, WNOHANG, &usage) == pid) return usage.ru_maxrss;
    usleep(10000);
  }
  kill(pid, SIGKILL);
  return wait4(pid, &status, 0, &usage) == pid ? usage.ru_maxrss : -1;
}

struct Watch {
  double mapped_ms;   /* first top-level window mapped; < 0 until then */
  double painted_ms;  /* last drawing seen after the map; < 0 until then */
};

static void HandleEvents(Display* display, int damage_event, struct Watch* watch, double start) {
  while (XPending(display) > 0) {
    XEvent event;
    XNextEvent(display, &event);
    const double at = NowMs() - start;
    if (event.type == MapNotify && !event.xmap.override_redirect && watch->mapped_ms < 0) {
      watch->mapped_ms = at;
      watch->painted_ms = at;
    } else if (event.type == damage_event + XDamageNotify && watch->mapped_ms >= 0) {
      watch->painted_ms = at;
    }
  }
}

static int ProgramEnded(pid_t pid) {
  int status = 0;
  return waitpid(pid, &status, WNOHANG) == pid;
}

int main(int argc, char* argv[]) {
  if (argc < 3) {
    fprintf(stderr, "usage: %s SETTLE_MS PROGRAM [ARGUMENTS...]\n", argv[0]);
    return 1;
  }
  const double settle_ms = atof(argv[1]);
  Display* display = XOpenDisplay(NULL);
  if (display == NULL) {
    fprintf(stderr, "startup_probe: cannot open the display\n");
    return 1;
  }
  int damage_event = 0, damage_error = 0;
  if (!XDamageQueryExtension(display, &damage_event, &damage_error)) {
    fprintf(stderr, "startup_probe: the X server has no DAMAGE extension\n");
    return 1;
  }
  const Window root = DefaultRootWindow(display);
  XSelectInput(display, root, SubstructureNotifyMask);
  XDamageCreate(display, root, XDamageReportRawRectangles);
  XSync(display, False);

  const double start = NowMs();
  const pid_t pid = Launch(display, argv + 2);
  if (pid < 0) {
    perror("fork");
    return 1;
  }
  struct Watch watch = {-1, -1};
  struct pollfd connection = {ConnectionNumber(display), POLLIN, 0};
  for (;;) {
    HandleEvents(display, damage_event, &watch, start);
    const double now = NowMs() - start;
    if (watch.painted_ms >= 0 && now - watch.painted_ms >= settle_ms) break;
    if (ProgramEnded(pid)) {
      fprintf(stderr, "startup_probe: %s ended before its window settled\n", argv[2]);
      return 1;
    }
    if (now > kGiveUpMs) {
      fprintf(stderr, "startup_probe: %s showed no settled window in time\n", argv[2]);
      Reap(pid);
      return 1;
    }
    poll(&connection, 1, kSliceMs);
  }
  const long peak_kb = Reap(pid);
  printf("%.2f %.2f %ld\n", watch.painted_ms, watch.mapped_ms, peak_kb);
  XCloseDisplay(display);
  return peak_kb < 0;
}
