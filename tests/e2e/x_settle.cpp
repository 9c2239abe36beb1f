// Waits until a program has handled every input event sent to it so far, and what they made it
// do (open a box, repaint), so that a test can look at the outcome instead of waiting a fixed
// time. It has the X server expose a pixel of each of the program's windows: the toolkit
// queues the exposure behind the input it has already been sent and answers it by drawing that
// pixel again, which the DAMAGE extension reports. (An answer to _NET_WM_PING would not do: the
// toolkit gives it as it reads its events, before it hands them on.)
//
// Usage: x_settle WINDOW...   the program's mapped windows, as xdotool prints them; one of them
//                             at least must have its top left pixel on screen
// Exit status: 0 settled, 1 the windows are gone or no answer came within 60 s, 2 wrong use.
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto patience = std::chrono::seconds(60);

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: x_settle WINDOW...\n", stderr);
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fputs("x_settle: cannot open the display\n", stderr);
        return 2;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fputs("x_settle: the display has no DAMAGE extension\n", stderr);
        return 2;
    }
    std::free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1),
                                             nullptr));

    std::vector<xcb_window_t> windows;
    for (int i = 1; i < argc; ++i) {
        const auto window = static_cast<xcb_window_t>(std::strtoul(argv[i], nullptr, 0));
        // A window destroyed meanwhile never answers: its end is watched for too.
        const std::uint32_t structure = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const xcb_void_cookie_t watched =
            xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &structure);
        if (xcb_generic_error_t* error = xcb_request_check(connection, watched)) {
            std::free(error);
            std::fprintf(stderr, "x_settle: window 0x%x does not exist\n", window);
            return 1;
        }
        xcb_damage_create(connection, xcb_generate_id(connection), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        windows.push_back(window);
    }
    // Twice: an answer may come from the same pass over the toolkit's queue as the input before
    // it, when that input ended a message box's loop and the handler has yet to go on; the
    // second exposure is queued only after that pass. Each round its own pixel, the damage
    // watched from before it: the program's redrawing of exactly that pixel is the answer
    // (other drawing covers more).
    const auto expose = [&](std::int16_t round) {
        for (xcb_window_t window : windows)
            xcb_clear_area(connection, 1, window, round, 0, 1, 1);
        xcb_flush(connection);
    };
    constexpr std::int16_t rounds = 2;
    std::int16_t round = 0;
    expose(round);

    const Clock::time_point deadline = Clock::now() + patience;
    pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const int kind = event->response_type & ~0x80;
            bool answered = false;
            if (kind == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                answered = drawn->area.x == round && drawn->area.y == 0 && drawn->area.width == 1 &&
                           drawn->area.height == 1;
            } else if (kind == XCB_DESTROY_NOTIFY) {
                std::erase(windows,
                           reinterpret_cast<const xcb_destroy_notify_event_t*>(event)->window);
            }
            std::free(event);
            if (windows.empty()) {
                std::fputs("x_settle: the windows are gone\n", stderr);
                return 1;
            }
            if (answered && ++round == rounds) {
                xcb_disconnect(connection);
                return 0;
            }
            if (answered)
                expose(round);
        }
        if (xcb_connection_has_error(connection))
            return 1;
        poll(&descriptor, 1, 100);
    }
    std::fputs("x_settle: no answer in time\n", stderr);
    return 1;
}
