// startup_probe TITLE PROGRAM [ARGS...]
//
// Starts PROGRAM, waits until a viewable window whose title contains TITLE
// shows a painted (non-black) pixel at its centre, then ends the program and
// prints, on one line, the milliseconds from exec to that first paint, the
// program's peak resident memory in KiB, and the processor time it used up
// to its end in milliseconds (less swayed than the first by a busy machine). Needs DISPLAY (an X server whose
// root is black, as Xvfb's is).
//
// With STARTUP_PROBE_SMAPS=FILE in the environment it also copies the
// program's /proc/PID/smaps to FILE at the first paint, before ending it:
// what its peak memory is made of, mapping by mapping.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

bool titleContains(Display* display, Window window, const std::string& title)
{
    XTextProperty property;
    bool found = false;
    if (XGetWMName(display, window, &property) && property.value) {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= 0 && count > 0) {
            found = std::strstr(list[0], title.c_str()) != nullptr;
            XFreeStringList(list);
        }
        XFree(property.value);
    }
    return found;
}

Window findWindow(Display* display, Window parent, const std::string& title, int depth)
{
    Window root = 0, up = 0, *children = nullptr;
    unsigned count = 0;
    Window result = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count))
        return 0;
    for (unsigned i = 0; i < count && !result; ++i) {
        if (titleContains(display, children[i], title))
            result = children[i];
        else if (depth > 0)
            result = findWindow(display, children[i], title, depth - 1);
    }
    if (children)
        XFree(children);
    return result;
}

bool paintedAtCentre(Display* display, Window window)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable)
        return false;
    XImage* image = XGetImage(display, window, attributes.width / 2, attributes.height / 2, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return (pixel & 0xFFFFFF) != 0;
}

int ignoreErrors(Display*, XErrorEvent*)
{
    return 0;
} // windows vanish while we look

void copyMemoryMap(pid_t process, const char* file)
{
    std::ifstream map("/proc/" + std::to_string(process) + "/smaps");
    std::ofstream(file) << map.rdbuf();
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s TITLE PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(ignoreErrors);
    const std::string title = argv[1];

    const auto started = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execv(argv[2], argv + 2);
        _exit(127);
    }
    double firstPaintMs = -1;
    while (std::chrono::steady_clock::now() - started < std::chrono::seconds(20)) {
        const Window window = findWindow(display, DefaultRootWindow(display), title, 2);
        if (window && paintedAtCentre(display, window)) {
            firstPaintMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count();
            if (const char* file = std::getenv("STARTUP_PROBE_SMAPS"); file && *file)
                copyMemoryMap(child, file);
            break;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(child, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    XCloseDisplay(display);
    if (firstPaintMs < 0) {
        std::fprintf(stderr, "startup_probe: no painted window titled '%s'\n", title.c_str());
        return 1;
    }
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
    std::printf("%.1f %ld %.1f\n", firstPaintMs, usage.ru_maxrss, cpuMs);
    return 0;
}
