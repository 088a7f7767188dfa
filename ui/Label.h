#pragma once

#include "runtime/Scheme.h"
#include "ui/Alignment.h"
#include "ui/Control.h"
#include "ui/Scene.h"

#include <string>

namespace ui {

// THILabel: a caption, drawn by its window. With autoSize it keeps its top
// left corner and takes the size of its text. Clicks pass to what it stands on.
class THILabel : public rt::Element {
public:
    struct Settings {
        Rect rect{};
        std::string caption{}; // UTF-8
        Alignment alignment = Alignment::Left;
        bool autoSize = true;
        Colour colour = Colour::ButtonFace;
        Font font{};
    };

    THILabel(Surface& parent, const Settings& settings);
    ~THILabel() override;

    const DrawnCaption& drawn() const { return caption_; }

private:
    Scene& scene_;
    DrawnCaption caption_;
};

} // namespace ui
