/*
 * Builds the page's control for each kind of window element and serves pictures, text measuring,
 * timers and the information box. Controls reach the page by way of the surface they stand on: its
 * window is taken as a PageForm, and the element's rectangle goes through the surface's place()
 * before a maker gets it. Pictures are loaded together on the first request and kept. The page's
 * query string is read here too.
 */
#include "ui/web/PageToolkit.h"

#include "convert/EmbeddedResources.h"
#include "resources/BitmapNames.h"
#include "ui/Surface.h"
#include "ui/web/CanvasPainter.h"
#include "ui/web/InfoBox.h"
#include "ui/web/PageBitmap.h"
#include "ui/web/PageForm.h"
#include "ui/web/PageScrollBar.h"
#include "ui/web/PageStatusLine.h"
#include "ui/web/PageTimer.h"
#include "ui/web/TextControls.h"

#include <utility>

namespace ui::web {

namespace {

// The cast is unchecked: it holds as long as the surface's window was made by form(), which
// returns a PageForm.
PageForm& formOf(const Surface& surface)
{
    return static_cast<PageForm&>(surface.window());
}
val& boxOf(const Surface& surface)
{
    return formOf(surface).box();
}

// The pictures' files, compiled in.
std::map<std::string, std::vector<unsigned char>> pictureFiles()
{
    std::map<std::string, std::vector<unsigned char>> files;
    for (std::size_t i = 0; i < resources::embeddedPictureCount; ++i) {
        const resources::EmbeddedResource& picture = resources::embeddedPictures[i];
        // Without the zero byte added after the file.
        files.emplace(picture.name, std::vector<unsigned char>(picture.bytes, picture.bytes + picture.size - 1));
    }
    return files;
}

} // namespace

std::unique_ptr<FormControl> PageToolkit::form(const THIMainForm::Settings& settings, Scene& scene)
{
    return std::make_unique<PageForm>(settings, scene);
}

std::unique_ptr<EditControl> PageToolkit::edit(Surface& on, const THIEdit::Settings& settings, THIEdit& element)
{
    return makeField(boxOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<MemoControl> PageToolkit::memo(Surface& on, const THIMemo::Settings& settings, THIMemo& element)
{
    // The memo draws its edge as an overlay on the window's canvas, so it needs the form itself
    // and not just the box.
    return makeMemo(formOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<CheckBoxControl> PageToolkit::checkBox(Surface& on, const THICheckBox::Settings& settings,
                                                       THICheckBox& element)
{
    return makeCheckBox(boxOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<ScrollBarControl> PageToolkit::scrollBar(Surface& on, const THIScrollBar::Settings& settings,
                                                         THIScrollBar& element)
{
    return makeScrollBar(formOf(on), on.place(settings.rect), settings, element);
}

std::unique_ptr<StatusBarControl> PageToolkit::statusBar(FormControl& form, const THIStatusBar::Settings& settings)
{
    return makeStatusLine(static_cast<PageForm&>(form), settings);
}

std::shared_ptr<const Bitmap> PageToolkit::bitmap(const std::string& name)
{
    // The flag is set before loading, so the load is tried only once, even if it yields no
    // pictures.
    if (!std::exchange(bitmapsLoaded_, true))
        bitmaps_ = loadPictures(pictureFiles());
    const std::string file(resources::bitmapFile(name));
    // A file not in the map gets a null entry here, which the empty bitmap below fills. The error
    // is thus reported once per file, and later calls return the same object.
    auto& kept = bitmaps_[file];
    if (!kept) {
        // Said on the console; the picture stays empty.
        val::global("console").call<void>("error", val("The bitmap \"" + name + "\" could not be loaded."));
        kept = std::make_shared<PageBitmap>(0, 0, std::vector<std::uint32_t>{});
    }
    return kept;
}

Size PageToolkit::textSize(const std::u16string& text, const Font& font)
{
    return measureText(text, font);
}

std::unique_ptr<rt::IntervalClock> PageToolkit::timer()
{
    return std::make_unique<PageTimer>();
}

void PageToolkit::infoBox(const std::string& title, const std::string& text, std::function<void()> dismissed)
{
    showInfoBox(title, text, std::move(dismissed));
}

std::string pageArgument()
{
    // The browser's search text keeps its leading question mark, so a size of 0 or 1 means no
    // argument. "?%2Fih" gives "/ih"; a plus sign stays a plus sign.
    const std::string search = val::global("location")["search"].as<std::string>();
    if (search.size() <= 1)
        return {};
    return val::global("decodeURIComponent")(val(search.substr(1))).as<std::string>();
}

} // namespace ui::web
