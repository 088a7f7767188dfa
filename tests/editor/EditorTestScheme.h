#pragma once

#include "editor/SegmentEditorPanel.h"
#include "runtime/MultiElement.h"
#include "ui/CheckBox.h"
#include "support/TestScheme.h"
#include "support/TestWindow.h"

#include "ui/Scene.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <array>

namespace editor_tests {

// Stands in for the main window: a plain top-level window with the
// common-anode box, and the segment editor panel hosted and linked as the
// main window links it (the box's state answers outer data input 0, its check
// event drives outer input 0).
class EditorTestScheme : public testing_support::TestWindow, public testing_support::TestScheme {
public:
    EditorTestScheme();

    // What the main window does at start: delivery on, the panel's start
    // (outer input 1), then the common-anode box reset to unchecked, which
    // reaches outer input 0 with 0.
    void start();
    // Shows the window and waits until it can take input.
    bool show();

    ui::THICheckBox& anodeBox;
    rt::THIMultiElement& panelHost;
};

// The panel's real widgets, found where they stand on the window's client
// area, and its drawn pictures, found in the window's scene. Places are the
// panel's own, its corner at (5, 5) of the client area.
struct PanelView {
    PanelView(QWidget& client, const ui::Scene& scene);

    QWidget* client = nullptr;
    const ui::Scene* scene = nullptr;
    QLineEdit* charField = nullptr;
    QLineEdit* decField = nullptr;
    QLineEdit* hexField = nullptr;
    QLineEdit* binField = nullptr;
    QScrollBar* scrollBar = nullptr;
    std::array<QCheckBox*, 8> boxes{};         // by bit
    std::array<const ui::DrawnPicture*, 8> unlit{}; // by bit
    std::array<const ui::DrawnPicture*, 8> lit{};   // by bit
    // A picture's place on the panel.
    static QRect placeOf(const ui::DrawnPicture& picture);

    // Points in the top-level window's coordinates.
    QPoint segmentPoint(int bit) const;  // the middle of the segment's bar or dot
    QPoint besideSegment(int bit) const; // in the segment's rectangle, off its shape
    QPoint boxPoint(int bit) const;
    QPoint fieldPoint(const QLineEdit* field) const;
    QPoint scrollPartPoint(int subControl) const; // a QStyle::SubControl of the bar

    // The pattern the bit boxes hold.
    int boxPattern() const;
};

} // namespace editor_tests
