// SPDX-License-Identifier: GPL-3.0-or-later
// How soon the desktop program shows its window: from starting the program
// on an X server of its own (Xvfb) until its window is mapped, and until
// its first paint is on the screen, over a number of starts after one that
// only fills the system's caches. No window manager runs, as in the tests:
// the window maps at once, and what follows is the program's own.
//
//   build/bench/desktop_start_bench build/bahnwender [starts]
#include <xcb/xcb.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr double goalMilliseconds = 120.0; // start to a visible window, median
constexpr int timeoutMilliseconds = 20000;

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

pid_t Spawn(const std::vector<std::string>& arguments, const std::vector<std::string>& environment,
            posix_spawn_file_actions_t* files = nullptr)
{
    std::vector<char*> argv, envp;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    for (const std::string& entry : environment)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], files, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return pid;
}

void Stop(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

// The environment of this process without a display or a chosen platform,
// with the display given and the program's language German.
std::vector<std::string> ProgramEnvironment(const std::string& display)
{
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" && name != "LANG" &&
            name != "LC_ALL" && name != "LANGUAGE")
            environment.push_back(text);
    }
    environment.push_back("DISPLAY=" + display);
    environment.push_back("LANG=de_DE.UTF-8");
    environment.push_back("LC_ALL=de_DE.UTF-8");
    return environment;
}

// An X server on a display it chooses (-displayfd), with a black root, so
// that a window's first paint shows as pixels that are not black.
struct Server {
    pid_t pid = -1;
    std::string display;

    Server()
    {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return;
        posix_spawn_file_actions_t files;
        posix_spawn_file_actions_init(&files);
        posix_spawn_file_actions_addclose(&files, pipeEnds[0]);
        pid = Spawn({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", "1920x1200x24", "-br",
                     "-nolisten", "tcp", "-noreset"},
                    ProgramEnvironment(""), &files);
        posix_spawn_file_actions_destroy(&files);
        close(pipeEnds[1]);
        // The number and its newline, which the server may write apart: it
        // fails when the pipe is closed before the newline.
        std::string number;
        pollfd ready{pipeEnds[0], POLLIN, 0};
        char byte = 0;
        while (pid > 0 && number.size() < 16 && poll(&ready, 1, timeoutMilliseconds) == 1 && read(pipeEnds[0], &byte, 1) == 1
               && byte != '\n')
            number += byte;
        if (byte == '\n' && !number.empty())
            display = ":" + number;
        close(pipeEnds[0]);
    }
    ~Server() { Stop(pid); }
};

// The next event within the time left, or none.
xcb_generic_event_t* NextEvent(xcb_connection_t* connection, Clock::time_point deadline)
{
    while (true) {
        if (xcb_generic_event_t* event = xcb_poll_for_event(connection))
            return event;
        const int left = int(Milliseconds(deadline - Clock::now()));
        if (left <= 0 || xcb_connection_has_error(connection))
            return nullptr;
        pollfd readable{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&readable, 1, left);
    }
}

// Whether any pixel of a small patch at the middle of the window is not
// the black of the root: the window's own pixels are on the screen.
bool Painted(xcb_connection_t* connection, xcb_window_t root, const xcb_get_geometry_reply_t& geometry)
{
    constexpr int side = 16;
    const int x = geometry.x + geometry.width / 2 - side / 2, y = geometry.y + geometry.height / 2 - side / 2;
    xcb_get_image_reply_t* image = xcb_get_image_reply(
        connection, xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, std::int16_t(x), std::int16_t(y), side, side, 0x00ffffff),
        nullptr);
    if (!image)
        return false;
    const std::uint8_t* bytes = xcb_get_image_data(image);
    const bool painted = std::any_of(bytes, bytes + xcb_get_image_data_length(image), [](std::uint8_t byte) { return byte != 0; });
    std::free(image);
    return painted;
}

struct Start {
    double mapped = 0, painted = 0;
};

// One start of the program, until its first paint is on the screen.
std::optional<Start> StartOnce(const std::string& program, const std::string& display)
{
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return std::nullopt;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_request_check(connection, xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask));

    std::optional<Start> start;
    const auto begin = Clock::now();
    const auto deadline = begin + std::chrono::milliseconds(timeoutMilliseconds);
    const pid_t pid = Spawn({program}, ProgramEnvironment(display));
    // Qt maps small helper windows of its own too: the window is the first
    // mapped one of a window's size.
    xcb_get_geometry_reply_t* geometry = nullptr;
    while (pid > 0 && !geometry) {
        xcb_generic_event_t* event = NextEvent(connection, deadline);
        if (!event)
            break;
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const xcb_window_t window = reinterpret_cast<xcb_map_notify_event_t*>(event)->window;
            geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
            if (geometry && (geometry->width < 100 || geometry->height < 100)) {
                std::free(geometry);
                geometry = nullptr;
            }
        }
        std::free(event);
    }
    if (geometry) {
        const double mapped = Milliseconds(Clock::now() - begin);
        while (Clock::now() < deadline) {
            if (Painted(connection, root, *geometry)) {
                start = Start{mapped, Milliseconds(Clock::now() - begin)};
                break;
            }
            usleep(500);
        }
        std::free(geometry);
    }
    Stop(pid);
    xcb_disconnect(connection);
    return start;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [STARTS]\n", argv[0]);
        return EXIT_FAILURE;
    }
    const std::string program = argv[1];
    const int starts = argc > 2 ? std::max(1, std::atoi(argv[2])) : 10;
    const Server server;
    if (server.display.empty()) {
        std::fprintf(stderr, "cannot start Xvfb (package xvfb)\n");
        return EXIT_FAILURE;
    }
    std::vector<double> mapped, painted;
    for (int i = 0; i <= starts; ++i) {
        const std::optional<Start> start = StartOnce(program, server.display);
        if (!start) {
            std::fprintf(stderr, "%s showed no window within %d s\n", program.c_str(), timeoutMilliseconds / 1000);
            return EXIT_FAILURE;
        }
        if (i == 0)
            continue; // the program's files into the system's caches
        mapped.push_back(start->mapped);
        painted.push_back(start->painted);
    }
    const auto row = [](const char* what, const std::vector<double>& values) {
        std::printf("  %-38smedian %4.0f ms   range %4.0f ms - %4.0f ms\n", what, Median(values),
                    *std::min_element(values.begin(), values.end()), *std::max_element(values.begin(), values.end()));
    };
    std::printf("Desktop edition started on Xvfb, %d starts, from the program's start:\n", starts);
    row("window mapped", mapped);
    row("first paint on the screen", painted);
    const double median = Median(painted);
    std::printf("  [%s] desktop start to a visible window, median: %.0f ms (goal <= %.0f ms)\n",
                median <= goalMilliseconds ? "ok" : "OVER", median, goalMilliseconds);
    return EXIT_SUCCESS;
}
