// The yardstick of bench/startup/startup_web.py: one canvas and one textarea
// on the page, made and drawn from C++ as the real page does.
#include <emscripten/val.h>

int main()
{
    using emscripten::val;
    val document = val::global("document");
    val window = document.call<val>("getElementById", val("window"));
    val canvas = document.call<val>("createElement", val("canvas"));
    canvas.set("width", 960);
    canvas.set("height", 260);
    window.call<void>("appendChild", canvas);
    val memo = document.call<val>("createElement", val("textarea"));
    window.call<void>("appendChild", memo);
    val context = canvas.call<val>("getContext", val("2d"));
    context.set("fillStyle", val("black"));
    context.call<void>("fillRect", 0, 0, 960, 40);
    val::global("markPainted")();
}
