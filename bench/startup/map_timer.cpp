// SPDX-License-Identifier: GPL-3.0-or-later
// map_timer PROGRAM [ARGUMENT...]: starts the program on the X display and
// prints, once its first window is mapped (its frame, under a window manager),
//   MILLISECONDS RSS_KIB WIDTH HEIGHT
// the time from the start to the map, the program's resident memory a moment
// later (after its first paint), and the size of the window; then ends it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

long residentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: map_timer PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "map_timer: no X display\n");
        return 2;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execv(argv[1], argv + 1);
        std::_Exit(127);
    }

    // A program that never shows a window ends the timer (SIGALRM) instead of hanging it.
    alarm(30);
    // The window manager reparents the program's window into a frame and maps
    // the frame: the window shown is the one reparented into the mapped frame.
    std::map<xcb_window_t, xcb_window_t> clientOfFrame;
    xcb_window_t shown = XCB_NONE;
    while (shown == XCB_NONE) {
        xcb_generic_event_t* event = xcb_wait_for_event(connection);
        if (!event) return 2;
        switch (event->response_type & 0x7f) {
            case XCB_REPARENT_NOTIFY: {
                const auto* reparent = reinterpret_cast<xcb_reparent_notify_event_t*>(event);
                clientOfFrame[reparent->parent] = reparent->window;
                break;
            }
            case XCB_MAP_NOTIFY: {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    const auto client = clientOfFrame.find(map->window);
                    shown = client == clientOfFrame.end() ? map->window : client->second;
                }
                break;
            }
        }
        std::free(event);
    }
    const auto mapped = std::chrono::steady_clock::now();

    xcb_get_geometry_reply_t* geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, shown), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    const long rss = residentKib(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);

    std::printf("%.1f %ld %d %d\n",
                std::chrono::duration<double, std::milli>(mapped - start).count(), rss,
                geometry ? geometry->width : 0, geometry ? geometry->height : 0);
    std::free(geometry);
    xcb_disconnect(connection);
    return 0;
}
