/*
 * Ties a top-level window to its scene, keeps it centred, and finds it by handle through a
 * registry shared by the forms.
 */
#include "ui/MainForm.h"

#include "ui/Toolkit.h"

#include <map>

namespace ui {

namespace {

std::map<int, THIMainForm*>& windows()
{
    static std::map<int, THIMainForm*> registry;
    return registry;
}

} // namespace

THIMainForm::THIMainForm(Toolkit& toolkit, const Settings& settings)
    : control_(toolkit.form(settings, scene_)), clientArea_(toolkit, *control_, scene_)
{
    scene_.repaintThrough([this](const Rect& area) { control_->repaint(area); });
    static int last = 0;
    // Counting starts at 1 and numbers are not reused, so 0 names no window.
    handle_ = ++last;
    windows()[handle_] = this;
    centre();
}

THIMainForm::~THIMainForm()
{
    windows().erase(handle_);
    // control_ is destroyed before scene_, so the scene must stop calling it.
    scene_.repaintThrough({});
}

THIMainForm* THIMainForm::ofHandle(int handle)
{
    const auto found = windows().find(handle);
    return found == windows().end() ? nullptr : found->second;
}

void THIMainForm::centre()
{
    const Rect screen = control_->screen();
    const Size outer = control_->outerSize();
    // A 400 wide window on a 1920 wide screen starting at 0 gets left 760.
    control_->moveTo({screen.left + (screen.width - outer.width) / 2, screen.top + (screen.height - outer.height) / 2});
}

void THIMainForm::start()
{
    onCreate.fire();
}

void THIMainForm::show()
{
    if (!shown_) {
        shown_ = true;
        centre();
    }
    control_->show();
}

void THIMainForm::stayOnTop(bool on)
{
    control_->setStayOnTop(on);
    // A hidden window is activated as it shows.
    if (shown_)
        control_->activate();
}

} // namespace ui
