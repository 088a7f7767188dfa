#pragma once

#include "ui/Toolkit.h"

#include <map>
#include <memory>
#include <string>

namespace ui::web {

class PageBitmap;

// The program on a web page: the window is a box of DOM controls over a
// canvas that draws its scene; the scroll bar is drawn; timers are the
// browser's; the information box is part of the page. Nothing blocks.
class PageToolkit final : public Toolkit {
public:
    std::unique_ptr<FormControl> form(const THIMainForm::Settings& settings, Scene& scene) override;
    std::unique_ptr<EditControl> edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element) override;
    std::unique_ptr<MemoControl> memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element) override;
    std::unique_ptr<CheckBoxControl> checkBox(Surface& on, const THICheckBox::Settings& settings,
                                              THICheckBox& element) override;
    std::unique_ptr<ScrollBarControl> scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                THIScrollBar& element) override;
    std::unique_ptr<StatusBarControl> statusBar(FormControl& form, const THIStatusBar::Settings& settings) override;
    std::shared_ptr<const Bitmap> bitmap(const std::string& name) override;
    Size textSize(const std::u16string& text, const Font& font) override;
    std::unique_ptr<rt::IntervalClock> timer() override;
    void infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed) override;

private:
    // By picture file: one object for every name that shows it.
    // By file, all loaded on the first ask.
    std::map<std::string, std::shared_ptr<PageBitmap>> bitmaps_;
    bool bitmapsLoaded_ = false;
};

// The page's query string, decoded, as the program's one argument ("/ih"
// for "?/ih"); empty when there is none.
std::string pageArgument();

} // namespace ui::web
