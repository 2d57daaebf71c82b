// SPDX-License-Identifier: MIT
// Launches a program, times it until its first top-level X window is mapped, and reports peak RSS.
#include <xcb/xcb.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <set>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// How long reap() waits after SIGTERM before it sends SIGKILL.
constexpr int kTermGraceMs = 5000;
// Upper limit on one wait in main's poll(). The X socket does not wake up when the child dies, so
// this bounds how late an early exit is noticed.
constexpr int kPollSliceMs = 50;

// Kept global so that the signal handler can take the child down with us.
volatile sig_atomic_t g_child = 0;

// The monotonic clock is shared by all processes and ignores changes to the wall clock, so the
// child's reading before exec and the parent's reading at the map can be subtracted.
double nowMs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

// nanosleep() writes the unslept remainder back into ts, so a sleep cut short by a signal resumes
// instead of starting over. 1500 ms becomes 1 s and 500,000,000 ns.
void sleepMs(int ms)
{
    timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (nanosleep(&ts, &ts) != 0 && errno == EINTR) {
    }
}

// Takes a printf-style format. If a child is running, its whole process group is killed and the
// child reaped before the exit with status 1, so an error in the probe leaves no measured program
// behind.
[[noreturn]] void fail(const char *format, ...)
{
    std::fputs("startup_probe: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
    if (g_child > 0) {
        kill(-g_child, SIGKILL);
        waitpid(g_child, nullptr, 0);
    }
    std::exit(1);
}

// Uses only calls allowed in a signal handler. Restoring the default action and raising the signal
// again makes the probe die by that same signal, so its caller sees the true cause rather than a
// normal exit.
void onSignal(int sig)
{
    // The test matters: with g_child at 0, kill(-0) would hit the probe's own process group.
    if (g_child > 0)
        kill(-g_child, SIGKILL);
    signal(sig, SIG_DFL);
    raise(sig);
}

[[noreturn]] void usage()
{
    std::fputs("usage: startup_probe [--timeout SECONDS] [--title TEXT] [--settle-ms MS] "
               "[--report-size] [--] COMMAND [ARG...]\n"
               "Prints 'startup_ms=<ms> maxrss_kb=<kB>' once COMMAND maps a top-level window,\n"
               "followed by ' size=<width>x<height>' of that window with --report-size.\n",
               stderr);
    std::exit(2);
}

struct Options
{
    double timeoutS = 20.0;
    const char *title = nullptr; // when set, only a window with this title counts
    int settleMs = 0;            // keep the child alive this long after the map, for peak RSS
    bool reportSize = false;     // also print the mapped window's size
    // Points into main's argv, whose closing null pointer also ends the list execvp() needs.
    char **command = nullptr;
};

// The whole text must be a number: "20s", an empty string, a negative or an out-of-range value
// ends the program through fail(). errno is cleared first because strtod() sets it only on error.
double parseNumber(const char *text, const char *option)
{
    char *end = nullptr;
    errno = 0;
    const double value = std::strtod(text, &end);
    if (errno != 0 || end == text || *end != '\0' || value < 0)
        fail("bad value for %s: '%s'", option, text);
    return value;
}

// Stops at the first argument that does not begin with two dashes, or just after "--"; the rest
// belongs to the command. In "--timeout 5 prog --title x", the --title goes to prog. An option
// whose value is absent fails its hasValue test and falls through to usage().
Options parseOptions(int argc, char **argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const char *arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(arg, "--") == 0) {
            ++i;
            break;
        } else if (std::strcmp(arg, "--timeout") == 0 && hasValue) {
            options.timeoutS = parseNumber(argv[++i], arg);
        } else if (std::strcmp(arg, "--title") == 0 && hasValue) {
            options.title = argv[++i];
        } else if (std::strcmp(arg, "--settle-ms") == 0 && hasValue) {
            options.settleMs = static_cast<int>(parseNumber(argv[++i], arg));
        } else if (std::strcmp(arg, "--report-size") == 0) {
            options.reportSize = true;
        } else if (arg[0] == '-' && arg[1] == '-') {
            usage();
        } else {
            break;
        }
    }
    if (i >= argc || options.timeoutS <= 0)
        usage();
    options.command = argv + i;
    return options;
}

// Creates the atom if the server does not have it yet. A failed request gives XCB_ATOM_NONE, which
// windowTitle() skips when it stands for a property.
xcb_atom_t internAtom(xcb_connection_t *c, const char *name)
{
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : static_cast<xcb_atom_t>(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

// Returns the first non-empty title of the two properties, or an empty string. Each try is a round
// trip to the server, which is why main() reads the clock before calling this.
std::string windowTitle(xcb_connection_t *c, xcb_window_t window, xcb_atom_t netWmName,
                        xcb_atom_t utf8String)
{
    // Toolkits set the UTF-8 _NET_WM_NAME; plain WM_NAME is the fallback.
    const xcb_atom_t properties[2] = {netWmName, XCB_ATOM_WM_NAME};
    const xcb_atom_t types[2] = {utf8String, XCB_GET_PROPERTY_TYPE_ANY};
    for (int k = 0; k < 2; ++k) {
        if (properties[k] == XCB_ATOM_NONE)
            continue;
        // The length is counted in 32-bit units, so up to 16 KiB of the title are read.
        xcb_get_property_reply_t *reply = xcb_get_property_reply(
            c, xcb_get_property(c, 0, window, properties[k], types[k], 0, 4096), nullptr);
        if (!reply)
            continue;
        // The property value is not null-terminated, so its length has to be passed.
        std::string title(static_cast<const char *>(xcb_get_property_value(reply)),
                          static_cast<size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
        if (!title.empty())
            return title;
    }
    return {};
}

// Reads exactly len bytes unless the writer closes first; returns the number read.
size_t readFully(int fd, void *buffer, size_t len)
{
    size_t done = 0;
    while (done < len) {
        const ssize_t n = read(fd, static_cast<char *>(buffer) + done, len - done);
        if (n < 0 && errno == EINTR)
            continue;
        // End of file and a read error both end the loop; callers tell them from success by
        // comparing the count with the size they asked for.
        if (n <= 0)
            break;
        done += static_cast<size_t>(n);
    }
    return done;
}

// Forks and execs the command in its own process group; returns the time just before exec.
double launch(char **command, pid_t *pidOut)
{
    int pipeFds[2];
    if (pipe2(pipeFds, O_CLOEXEC) != 0)
        fail("pipe2: %s", std::strerror(errno));
    const pid_t pid = fork();
    if (pid < 0)
        fail("fork: %s", std::strerror(errno));
    if (pid == 0) {
        close(pipeFds[0]);
        // A group of its own lets kill(-pid) reach the helpers the program starts, without
        // touching the probe.
        setpgid(0, 0);
        const double start = nowMs();
        (void)!write(pipeFds[1], &start, sizeof start);
        // Returns only on failure; errno is saved at once, before write() can change it.
        execvp(command[0], command);
        const int error = errno;
        (void)!write(pipeFds[1], &error, sizeof error);
        // _exit() skips the exit handlers and stdio buffers the child inherited from the parent,
        // which would otherwise run or be flushed twice.
        _exit(127);
    }
    setpgid(pid, pid); // both sides set it, so no kill(-pid) can race the child
    g_child = pid;
    *pidOut = pid;
    // The parent must drop its own write end, or the reads below would never see end of file after
    // a successful exec.
    close(pipeFds[1]);

    // The close-on-exec pipe reports the start time, then EOF on a successful exec.
    double start = 0;
    int execError = 0;
    // On success the pipe carries one double and then closes, so the second read returns 0 bytes.
    // On a failed exec an int follows the double and holds errno. The second read therefore also
    // waits until exec has been settled either way.
    const bool gotStart = readFully(pipeFds[0], &start, sizeof start) == sizeof start;
    const bool execFailed = readFully(pipeFds[0], &execError, sizeof execError) == sizeof execError;
    close(pipeFds[0]);
    if (!gotStart)
        fail("the child died before exec");
    if (execFailed)
        fail("cannot run '%s': %s", command[0], std::strerror(execError));
    return start;
}

// WNOWAIT leaves the exited child unreaped, so reap() can still collect its usage and its pid
// stays taken.
bool childExited(pid_t pid)
{
    siginfo_t info{};
    // With WNOHANG, waitid() also returns 0 when nothing has exited; only si_pid, zeroed
    // beforehand, tells the two apart.
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid == pid;
}

// Ends the child (SIGTERM, then SIGKILL after a grace period) and returns its resource usage.
rusage reap(pid_t pid)
{
    // Signals the whole group, but the loop below waits only for the child itself; group members
    // that outlive it get the SIGKILL after the loop.
    kill(-pid, SIGTERM);
    const double killAt = nowMs() + kTermGraceMs;
    bool killed = false;
    while (!childExited(pid)) {
        if (!killed && nowMs() >= killAt) {
            std::fprintf(stderr, "startup_probe: child ignored SIGTERM, sending SIGKILL\n");
            kill(-pid, SIGKILL);
            killed = true;
        }
        sleepMs(2);
    }
    // The unreaped child still holds its pid, so the group id cannot have been reused yet.
    kill(-pid, SIGKILL);
    rusage usage{};
    int status = 0;
    // wait4() reaps the child and fills in its usage in one step. ru_maxrss is the peak of the
    // largest single process among the child and the descendants it waited for, not their sum.
    while (wait4(pid, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            fail("wait4: %s", std::strerror(errno));
    }
    // From here the pid may be reused, so fail() and onSignal() must no longer signal it.
    g_child = 0;
    return usage;
}

} // namespace

// Connects to X, subscribes to the root window's events, and only then launches the command, so
// its first map cannot be missed. The loop waits for a matching map, the child's exit, a lost
// connection or the deadline, and the child is ended before the result is printed.
int main(int argc, char **argv)
{
    const Options options = parseOptions(argc, argv);

    int screenNumber = 0;
    xcb_connection_t *c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c))
        fail("cannot connect to the X display '%s'",
             std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "(DISPLAY unset)");
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    // A display such as ":0.1" gives screenNumber 1, so the iterator moves one step on; rem
    // reaches 0 if there is no such screen.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
        xcb_screen_next(&screens);
    if (screens.rem == 0)
        fail("no X screen %d", screenNumber);
    const xcb_window_t root = screens.data->root;
    // The X connection must not leak into the measured program.
    fcntl(xcb_get_file_descriptor(c), F_SETFD, FD_CLOEXEC);

    // All round trips happen before launch, so none of them lands inside the measurement.
    const xcb_atom_t netWmName = internAtom(c, "_NET_WM_NAME");
    const xcb_atom_t utf8String = internAtom(c, "UTF8_STRING");
    // On the root window this mask reports the creation and mapping of its direct children, which
    // are the top-level windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request waits for the server's answer, so the subscription is in force before
    // the child starts.
    xcb_generic_error_t *error = xcb_request_check(
        c, xcb_change_window_attributes_checked(c, root, XCB_CW_EVENT_MASK, &mask));
    if (error) {
        std::free(error);
        fail("cannot watch the root window");
    }

    struct sigaction action
    {};
    // The child's separate group does not get the terminal's Ctrl+C, so the probe has to catch it
    // and pass the end on.
    action.sa_handler = onSignal;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGHUP, &action, nullptr);

    pid_t pid = 0;
    const double start = launch(options.command, &pid);
    const double deadline = start + options.timeoutS * 1e3;

    // Only windows created after we started listening can belong to the child.
    std::set<xcb_window_t> created;
    double mappedAt = -1;
    xcb_window_t mapped = XCB_WINDOW_NONE;
    while (mappedAt < 0) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(c)) {
            // The top bit only marks events sent by another client; without the mask such events
            // would match no type.
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_create_notify_event_t *>(event);
                if (e->parent == root)
                    created.insert(e->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto *e = reinterpret_cast<xcb_map_notify_event_t *>(event);
                // Taken before the title is looked up, so that round trip does not add to the
                // result.
                const double at = nowMs();
                // Override-redirect windows, such as menus and tooltips, do not count. The title
                // is compared only at the moment of mapping, so one set later does not make a
                // window match.
                if (e->event == root && !e->override_redirect && created.count(e->window) &&
                    (!options.title ||
                     windowTitle(c, e->window, netWmName, utf8String) == options.title)) {
                    mappedAt = at;
                    mapped = e->window;
                }
            }
            std::free(event);
            if (mappedAt >= 0)
                break;
        }
        if (mappedAt >= 0)
            break;
        if (xcb_connection_has_error(c))
            fail("lost the connection to the X server");
        if (childExited(pid)) {
            // reap() also clears g_child, so the fail() that follows has nothing left to kill.
            const rusage usage = reap(pid);
            fail("'%s' exited before mapping a window (maxrss_kb=%ld)", options.command[0],
                 usage.ru_maxrss);
        }
        const double left = deadline - nowMs();
        if (left <= 0)
            fail("no window%s%s%s mapped within %.0f s", options.title ? " titled '" : "",
                 options.title ? options.title : "", options.title ? "'" : "", options.timeoutS);
        pollfd fd{xcb_get_file_descriptor(c), POLLIN, 0};
        // The added 1 rounds up: with 0.4 ms left, a plain cast would give a timeout of 0 and make
        // the loop spin.
        poll(&fd, 1, left < kPollSliceMs ? static_cast<int>(left) + 1 : kPollSliceMs);
    }

    // Asked after the map was timed, while the window still exists.
    std::string size;
    if (options.reportSize) {
        xcb_get_geometry_reply_t *geometry =
            xcb_get_geometry_reply(c, xcb_get_geometry(c, mapped), nullptr);
        if (!geometry)
            fail("could not read the size of the mapped window");
        size = " size=" + std::to_string(geometry->width) + "x" + std::to_string(geometry->height);
        std::free(geometry);
    }
    // The peak memory is read in reap(), so whatever the program allocates during this wait counts
    // in maxrss_kb but not in startup_ms.
    if (options.settleMs > 0)
        sleepMs(options.settleMs);
    const rusage usage = reap(pid);
    xcb_disconnect(c);
    std::printf("startup_ms=%.1f maxrss_kb=%ld%s\n", mappedAt - start, usage.ru_maxrss,
                size.c_str());
    return 0;
}
