/*
 * Makes the fake's controls, window and timers, and plays the mouse, Tab, event loop and message
 * boxes for a test. The caller owns the controls, window and timers; the toolkit keeps bare
 * pointers, which their destructors take out through gone(), so it has to outlive them. The order
 * of making is what tab() follows and, read backwards, what decides which control lies on top.
 * Posted events and message boxes wait in queues until the test asks for them.
 */
#include "ui/fake/FakeToolkit.h"

#include "resources/BitmapNames.h"
#include "ui/Surface.h"
#include "ui/Text.h"
#include "ui/fake/FakeControls.h"
#include "ui/fake/FakeForm.h"
#include "ui/fake/FakeText.h"

#include <algorithm>

namespace ui::fake {

FakeToolkit::FakeToolkit(std::string bitmapFolder) : bitmapFolder_(std::move(bitmapFolder)) {}

FakeToolkit::~FakeToolkit() = default;

std::unique_ptr<FormControl> FakeToolkit::form(const THIMainForm::Settings& settings, Scene& scene)
{
    auto form = std::make_unique<FakeForm>(*this, settings, scene);
    window_ = form.get();
    return form;
}

std::unique_ptr<EditControl> FakeToolkit::edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element)
{
    return std::make_unique<FakeEdit>(*this, on.place(settings.rect), element, settings.name);
}

std::unique_ptr<MemoControl> FakeToolkit::memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element)
{
    return std::make_unique<FakeMemo>(*this, on.place(settings.rect), element, settings.name);
}

std::unique_ptr<CheckBoxControl> FakeToolkit::checkBox(Surface& on, const THICheckBox::Settings& settings,
                                                       THICheckBox& element)
{
    return std::make_unique<FakeCheckBox>(*this, settings, on.place(settings.rect), element);
}

std::unique_ptr<ScrollBarControl> FakeToolkit::scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                         THIScrollBar& element)
{
    return std::make_unique<FakeScrollBar>(*this, settings, on.place(settings.rect), element);
}

std::unique_ptr<StatusBarControl> FakeToolkit::statusBar(FormControl&, const THIStatusBar::Settings& settings)
{
    return std::make_unique<FakeStatusBar>(utf16FromUtf8(settings.text));
}

std::shared_ptr<const Bitmap> FakeToolkit::bitmap(const std::string& name)
{
    const std::string_view listed = resources::bitmapFile(name);
    const std::string file = listed.empty() ? name + ".bmp" : std::string(listed);
    for (const auto& [loaded, bitmap] : bitmaps_)
        if (loaded == file)
            return bitmap;
    std::shared_ptr<const Bitmap> bitmap = readBmpFile(bitmapFolder_ + "/" + file);
    // A file that is missing or cannot be read gives an empty bitmap, kept like any other: the
    // caller gets no null, and the file is not tried again.
    if (!bitmap)
        bitmap = std::make_shared<PixelBitmap>(0, 0, std::vector<std::uint32_t>{});
    bitmaps_.emplace_back(file, bitmap);
    return bitmap;
}

Size FakeToolkit::textSize(const std::u16string& text, const Font& font)
{
    // Multiplied before the division, so rounding down happens once for the whole text: two units
    // at 9 points are 54 / 4 = 13 wide, not twice 6. The line is 15 high.
    return {static_cast<int>(text.size()) * font.points * 3 / 4, font.points * 2 - 3};
}

std::unique_ptr<rt::IntervalClock> FakeToolkit::timer()
{
    return std::make_unique<FakeTimer>(*this);
}

void FakeToolkit::infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed)
{
    infoBoxes_.push_back({title, text, std::move(dismissed)});
}

void FakeToolkit::dismissInfoBox()
{
    if (infoBoxes_.empty())
        return;
    // Taken off the queue before the call, so that dismissed may open another box or dismiss the
    // next.
    OpenInfoBox box = std::move(infoBoxes_.front());
    infoBoxes_.pop_front();
    if (box.dismissed)
        box.dismissed();
}

void FakeToolkit::processEvents()
{
    while (!posted_.empty()) {
        // Moved out and popped before it runs, because the event may post more. An event that
        // posts itself anew each time would keep the loop from ending.
        const std::function<void()> event = std::move(posted_.front());
        posted_.pop_front();
        event();
    }
}

void FakeToolkit::tab(bool backwards)
{
    std::vector<FakeControl*> stops;
    std::copy_if(controls_.begin(), controls_.end(), std::back_inserter(stops),
                 [](const FakeControl* control) { return control->takesFocus(); });
    if (stops.empty())
        return;
    // Reversed, the same forward step goes back: with A, B, C and the focus on A, the search runs
    // over C, B, A, finds A last and wraps to C. Without a focus among the stops, the front one
    // gets it.
    if (backwards)
        std::reverse(stops.begin(), stops.end());
    const auto at = std::find(stops.begin(), stops.end(), focus_);
    focus_ = (at == stops.end() || at + 1 == stops.end()) ? stops.front() : *(at + 1);
}

void FakeToolkit::gone(FakeControl& control)
{
    std::erase(controls_, &control);
    if (focus_ == &control)
        focus_ = nullptr;
}

void FakeToolkit::gone(FakeTimer& timer)
{
    std::erase(timers_, &timer);
}

void FakeToolkit::gone(FakeForm& form)
{
    // An older window may go after a newer one was made; window_ then stays with the newer.
    if (window_ == &form)
        window_ = nullptr;
}

FakeForm::FakeForm(FakeToolkit& toolkit, const THIMainForm::Settings& settings, Scene& scene)
    : toolkit_(toolkit), scene_(scene), caption_(settings.caption), client_{THIMainForm::clientWidthOf(settings.outer),
                                                                            THIMainForm::clientHeightOf(settings.outer)}
{
}

FakeForm::~FakeForm()
{
    toolkit_.gone(*this);
}

Size FakeForm::outerSize() const
{
    return {client_.width + 2 * border, client_.height + below_ + 2 * border + titleHeight};
}

FakeControl* FakeForm::controlAt(Point at) const
{
    const auto& controls = toolkit_.controls();
    // Searched from the last made, so of overlapping controls the later one takes the mouse.
    const auto top = std::find_if(controls.rbegin(), controls.rend(),
                                  [at](const FakeControl* control) { return control->place().contains(at.x, at.y); });
    return top == controls.rend() ? nullptr : *top;
}

bool FakeForm::press(Point at)
{
    pressedControl_ = controlAt(at);
    return pressedControl_ || scene_.press(at);
}

void FakeForm::release(Point at)
{
    // A control left before the release gets no click, and the scene hears nothing, as the press
    // never reached it. The stored pointer is only compared until controlAt() finds the same
    // control standing. For a control at 10, 20, a release at 15, 22 clicks 5, 2.
    if (FakeControl* control = std::exchange(pressedControl_, nullptr)) {
        if (control == controlAt(at))
            control->click({at.x - control->place().left, at.y - control->place().top});
        return;
    }
    scene_.release(at);
}

Picture FakeForm::paint() const
{
    Picture picture(client_.width, client_.height);
    scene_.paint(picture, {0, 0, client_.width, client_.height});
    return picture;
}

void FakeScrollBar::click(ScrollPart part)
{
    toolkit().setFocus(this);
    // Indexed by the part's own number, so the table relies on the order of ScrollPart; Thumb has
    // no step here and sends only the End below.
    static constexpr ScrollAction steps[] = {ScrollAction::LineUp, ScrollAction::LineDown, ScrollAction::PageUp,
                                             ScrollAction::PageDown};
    if (part != ScrollPart::Thumb)
        element_.userScrolled(steps[static_cast<int>(part)]);
    element_.userScrolled(ScrollAction::End);
}

void FakeScrollBar::drag(const std::vector<int>& positions)
{
    toolkit().setFocus(this);
    // An empty list sends End alone.
    for (int position : positions)
        element_.userScrolled(ScrollAction::Track, position);
    element_.userScrolled(ScrollAction::End);
}

} // namespace ui::fake
