// Starts a program on the X display and times it from outside, the same way for every program:
// from the exec to a window with a given title mapped and painted (its first Expose, then the
// first drawing into it that the DAMAGE extension reports), and optionally from asking that
// window to close to a second window mapped and painted. Then reads the process's peak
// resident memory, optionally its processor time and context switches over an idle spell, and
// closes it the way the window manager would.
//
// Usage: window_watch [--box-title T] [--main-title T] [--settle-ms N] [--idle SECONDS]
//                     [--timeout SECONDS] -- PROGRAM [ARGS...]
// Prints key=value lines: startup_ms, main_ms, hwm_kb, idle_*, exit.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "window_watch: %s\n", message.c_str());
    std::exit(1);
}

// The windows of the display, as far as creating, exposing and drawing into them goes.
class Display {
public:
    Display() {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            fail("cannot open the display");
        fcntl(xcb_get_file_descriptor(connection_), F_SETFD, FD_CLOEXEC);
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;

        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            fail("the display has no DAMAGE extension");
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        free(xcb_damage_query_version_reply(connection_,
                                            xcb_damage_query_version(connection_, 1, 1), nullptr));

        netWmName_ = atom("_NET_WM_NAME");
        wmProtocols_ = atom("WM_PROTOCOLS");
        wmDeleteWindow_ = atom("WM_DELETE_WINDOW");

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);
        sync();
    }
    ~Display() { xcb_disconnect(connection_); }

    // Waits for a window titled `title` to be exposed and then drawn into; returns it.
    xcb_window_t waitPainted(const std::string& title, pid_t child, Clock::time_point deadline) {
        while (true) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                const xcb_window_t painted = handle(event, title);
                free(event);
                if (painted != XCB_NONE)
                    return painted;
            }
            if (xcb_connection_has_error(connection_))
                fail("lost the display");
            if (waitpid(child, nullptr, WNOHANG) == child)
                fail("the program exited before '" + title + "' was painted");
            const double left = msBetween(Clock::now(), deadline);
            if (left <= 0)
                fail("no window titled '" + title + "' was painted in time");
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, std::min(50, static_cast<int>(left) + 1));
        }
    }

    // What the window manager sends when the close box is pressed.
    void requestClose(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = wmProtocols_;
        message.data.data32[0] = wmDeleteWindow_;
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(connection_, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&message));
        xcb_flush(connection_);
    }

    void sync() {
        free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    }

private:
    struct Watched {
        std::string exposedAs; // its title when first exposed under a title looked for
    };

    xcb_atom_t atom(const char* name) {
        auto* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, std::strlen(name), name), nullptr);
        if (!reply)
            fail(std::string("cannot intern ") + name);
        const xcb_atom_t result = reply->atom;
        free(reply);
        return result;
    }

    std::string titleOf(xcb_window_t window) {
        for (xcb_atom_t property : {netWmName_, static_cast<xcb_atom_t>(XCB_ATOM_WM_NAME)}) {
            auto* reply =
                xcb_get_property_reply(connection_,
                                       xcb_get_property(connection_, 0, window, property,
                                                        XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
                                       nullptr);
            if (!reply)
                continue;
            std::string title(static_cast<const char*>(xcb_get_property_value(reply)),
                              xcb_get_property_value_length(reply));
            free(reply);
            if (!title.empty())
                return title;
        }
        return {};
    }

    // Every top-level window: its exposures, and a damage object reporting each drawing into it.
    void watch(xcb_window_t window) {
        const uint32_t mask = XCB_EVENT_MASK_EXPOSURE | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, window, XCB_CW_EVENT_MASK, &mask);
        xcb_damage_create(connection_, xcb_generate_id(connection_), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        windows_[window] = {};
        // On a loaded machine this watcher can hear of a window only after the program has
        // mapped it and answered its first exposure; waiting for that exposure would then wait
        // for ever. Have the server expose such a window again, so its next drawing counts.
        auto* attributes = xcb_get_window_attributes_reply(
            connection_, xcb_get_window_attributes(connection_, window), nullptr);
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
            xcb_clear_area(connection_, 1, window, 0, 0, 0, 0);
        free(attributes);
        xcb_flush(connection_);
    }

    xcb_window_t handle(xcb_generic_event_t* event, const std::string& title) {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (created->parent == root_)
                watch(created->window);
        } else if (type == XCB_EXPOSE) {
            auto* exposed = reinterpret_cast<xcb_expose_event_t*>(event);
            auto found = windows_.find(exposed->window);
            if (found != windows_.end() && found->second.exposedAs != title &&
                titleOf(exposed->window) == title)
                found->second.exposedAs = title;
        } else if (type == damageNotify_) {
            // Drawing before the first exposure is the server's, not the program's.
            auto* damaged = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            auto found = windows_.find(damaged->drawable);
            if (found != windows_.end() && found->second.exposedAs == title)
                return damaged->drawable;
        } else if (type == XCB_DESTROY_NOTIFY) {
            windows_.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(event)->window);
        }
        return XCB_NONE;
    }

    xcb_connection_t* connection_;
    xcb_window_t root_;
    uint8_t damageNotify_;
    xcb_atom_t netWmName_, wmProtocols_, wmDeleteWindow_;
    std::map<xcb_window_t, Watched> windows_;
};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The number after "key:" on a line of a /proc status file, or -1.
long long statusField(const std::string& status, const std::string& key) {
    std::istringstream lines(status);
    for (std::string line; std::getline(lines, line);)
        if (line.size() > key.size() && line.compare(0, key.size(), key) == 0 &&
            line[key.size()] == ':')
            return std::atoll(line.c_str() + key.size() + 1);
    return -1;
}

// utime + stime of the whole process, in clock ticks.
long long cpuTicks(pid_t pid) {
    const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string skip;
    for (int i = 3; i < 14; ++i)
        fields >> skip;
    long long utime = 0, stime = 0;
    fields >> utime >> stime;
    return utime + stime;
}

struct Threads {
    long long switches = 0; // voluntary + involuntary context switches
    int count = 0;
};

Threads threadsOf(pid_t pid) {
    Threads total;
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(dir.c_str());
    if (!tasks)
        return total;
    while (dirent* task = readdir(tasks)) {
        if (task->d_name[0] == '.')
            continue;
        const std::string status = readFile(dir + "/" + task->d_name + "/status");
        total.switches += statusField(status, "voluntary_ctxt_switches") +
                          statusField(status, "nonvoluntary_ctxt_switches");
        ++total.count;
    }
    closedir(tasks);
    return total;
}

struct Options {
    std::string boxTitle = "ZOPI";
    std::string mainTitle;
    int settleMs = 300;
    double idleSeconds = 0;
    double timeoutSeconds = 30;
    char** command = nullptr;
};

Options parse(int argc, char* argv[]) {
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--") {
            options.command = argv + i + 1;
            break;
        }
        if (i + 1 >= argc)
            fail("missing value after " + arg);
        const char* value = argv[++i];
        if (arg == "--box-title")
            options.boxTitle = value;
        else if (arg == "--main-title")
            options.mainTitle = value;
        else if (arg == "--settle-ms")
            options.settleMs = std::atoi(value);
        else if (arg == "--idle")
            options.idleSeconds = std::atof(value);
        else if (arg == "--timeout")
            options.timeoutSeconds = std::atof(value);
        else
            fail("unknown option " + arg);
    }
    if (!options.command || !options.command[0])
        fail("no program given after --");
    return options;
}

void settle(int ms) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

} // namespace

int main(int argc, char* argv[]) {
    const Options options = parse(argc, argv);
    Display display;
    const auto timeout = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(options.timeoutSeconds));

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child < 0)
        fail("cannot fork");
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO); // our standard output carries the figures alone
        execvp(options.command[0], options.command);
        _exit(127);
    }

    xcb_window_t last = display.waitPainted(options.boxTitle, child, started + timeout);
    std::printf("startup_ms=%.2f\n", msBetween(started, Clock::now()));

    if (!options.mainTitle.empty()) {
        settle(options.settleMs);
        const Clock::time_point closing = Clock::now();
        display.requestClose(last);
        last = display.waitPainted(options.mainTitle, child, closing + timeout);
        std::printf("main_ms=%.2f\n", msBetween(closing, Clock::now()));
    }

    settle(options.settleMs);
    const std::string status = readFile("/proc/" + std::to_string(child) + "/status");
    std::printf("hwm_kb=%lld\n", statusField(status, "VmHWM"));

    if (options.idleSeconds > 0) {
        const long long ticksBefore = cpuTicks(child);
        const Threads before = threadsOf(child);
        std::this_thread::sleep_for(std::chrono::duration<double>(options.idleSeconds));
        const long long ticks = cpuTicks(child) - ticksBefore;
        const Threads after = threadsOf(child);
        std::printf("idle_cpu_ticks=%lld\nidle_cpu_ms=%.1f\n"
                    "idle_wakeups=%lld\nidle_threads=%d\n",
                    ticks, ticks * 1000.0 / sysconf(_SC_CLK_TCK), after.switches - before.switches,
                    after.count);
    }

    display.requestClose(last);
    int status_code = 0;
    const Clock::time_point closing = Clock::now();
    while (waitpid(child, &status_code, WNOHANG) != child) {
        if (Clock::now() - closing > std::chrono::seconds(10)) {
            kill(child, SIGKILL);
            waitpid(child, &status_code, 0);
            std::printf("exit=killed\n");
            return 1;
        }
        settle(5);
    }
    std::printf("exit=%d\n",
                WIFEXITED(status_code) ? WEXITSTATUS(status_code) : 128 + WTERMSIG(status_code));
    return 0;
}
