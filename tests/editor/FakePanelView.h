#pragma once

#include "ui/Scene.h"
#include "ui/fake/FakeControls.h"
#include "ui/fake/FakeText.h"
#include "ui/fake/FakeToolkit.h"

#include <array>

namespace editor_tests {

// The segment editor panel's controls on the fake toolkit, found where they
// stand (the panel's corner at (5, 5) of the client area), and its drawn
// pictures, found in the window's scene.
struct FakePanelView {
    static constexpr ui::Point panelCorner{5, 5};
    // Where each segment's picture stands on the panel, and its picture's size.
    // clang-format off
    static constexpr ui::Rect segmentRects[8] = {
        {35, 10, 70, 25}, {95, 25, 25, 70}, {95, 100, 25, 70}, {35, 160, 70, 25},
        {20, 100, 25, 70}, {20, 25, 25, 70}, {35, 85, 70, 25}, {110, 170, 20, 20},
    };
    // clang-format on
    static constexpr ui::Size pictureSizes[8] = {{66, 21}, {21, 66}, {21, 66}, {66, 21},
                                                 {21, 66}, {21, 66}, {66, 21}, {18, 19}};

    FakePanelView(const ui::fake::FakeToolkit& toolkit, const ui::Scene& scene)
    {
        for (ui::fake::FakeControl* control : toolkit.controls()) {
            const ui::Point at{control->place().left - panelCorner.x, control->place().top - panelCorner.y};
            if (auto* field = dynamic_cast<ui::fake::FakeEdit*>(control)) {
                ui::fake::FakeEdit** slot[] = {&charField, &decField, &hexField, &binField};
                if (at.x == 185 && at.y % 30 == 10 && at.y >= 10 && at.y <= 100)
                    *slot[at.y / 30] = field;
            } else if (auto* bar = dynamic_cast<ui::fake::FakeScrollBar*>(control)) {
                scrollBar = bar;
            } else if (auto* box = dynamic_cast<ui::fake::FakeCheckBox*>(control)) {
                const int bit = (261 - at.x) / 15;
                if (at.y == 149 && 261 - 15 * bit == at.x && bit >= 0 && bit < 8)
                    boxes[static_cast<std::size_t>(bit)] = box;
            }
        }
        // Each segment has two pictures on one rectangle: the unlit one is
        // created first, and lies on top.
        for (const ui::DrawnPicture* picture : scene.pictures())
            for (std::size_t bit = 0; bit < 8; ++bit) {
                const ui::Rect& rect = segmentRects[bit];
                if (picture->place
                    == ui::Rect{rect.left + panelCorner.x, rect.top + panelCorner.y, rect.width, rect.height})
                    (unlit[bit] ? lit[bit] : unlit[bit]) = picture;
            }
    }

    // Points in the window's client coordinates: the middle of the segment's
    // bar or dot, a point of its rectangle off its shape (the top left pixel
    // of every picture is its white background), a point of a bit box.
    ui::Point segmentPoint(int bit) const
    {
        const ui::Rect& rect = segmentRects[bit];
        return {panelCorner.x + rect.left + pictureSizes[bit].width / 2,
                panelCorner.y + rect.top + pictureSizes[bit].height / 2};
    }
    ui::Point besideSegment(int bit) const
    {
        return {panelCorner.x + segmentRects[bit].left + 1, panelCorner.y + segmentRects[bit].top + 1};
    }
    ui::Point boxPoint(int bit) const
    {
        const ui::Rect& place = boxes[static_cast<std::size_t>(bit)]->place();
        return {place.left + 7, place.top + 10};
    }

    // The pattern the bit boxes hold.
    int boxPattern() const
    {
        int pattern = 0;
        for (std::size_t bit = 0; bit < 8; ++bit)
            if (boxes[bit] && boxes[bit]->checked())
                pattern |= 1 << bit;
        return pattern;
    }

    ui::fake::FakeEdit* charField = nullptr;
    ui::fake::FakeEdit* decField = nullptr;
    ui::fake::FakeEdit* hexField = nullptr;
    ui::fake::FakeEdit* binField = nullptr;
    ui::fake::FakeScrollBar* scrollBar = nullptr;
    std::array<ui::fake::FakeCheckBox*, 8> boxes{}; // by bit
    std::array<const ui::DrawnPicture*, 8> unlit{}; // by bit
    std::array<const ui::DrawnPicture*, 8> lit{};   // by bit
};

} // namespace editor_tests
