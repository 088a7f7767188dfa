/*
 * Checks a THIImgBtn on a fake control, so no toolkit takes part: userClicked stands for the
 * user's click, and the fake's shown flag tells what the element last asked for. The element takes
 * over the fake, and the test keeps a plain pointer that is good only while the element lives.
 */
#include "FakeControls.h"
#include "support/Capture.h"
#include "support/SchemeFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::Capture;
using Log = std::vector<Capture::Entry>;

using ImgBtnRules = testing_support::SchemeFixture;

TEST_F(ImgBtnRules, OnlyAShapedButtonFiresItsClickOncePerClickWithNull)
{
    using Made = ui_fakes::OnFake<ui::THIImgBtn, ui_fakes::FakeImgBtn>;
    const Made shaped(scheme, ui::THIImgBtn::Settings{.mode = ui::THIImgBtn::Mode::Shaped});
    const Made plain(scheme, ui::THIImgBtn::Settings{.mode = ui::THIImgBtn::Mode::Plain});
    scheme.link(shaped.element->onClick, capture.input("shaped"));
    scheme.link(plain.element->onClick, capture.input("plain"));
    start();

    plain.element->userClicked();
    shaped.element->userClicked();
    shaped.element->userClicked();

    EXPECT_EQ(capture.log, (Log{{"shaped", {}}, {"shaped", {}}}));
}

TEST_F(ImgBtnRules, VisibleAsSetAndAsTheValueIsTrue)
{
    const ui_fakes::OnFake<ui::THIImgBtn, ui_fakes::FakeImgBtn> button(scheme, ui::THIImgBtn::Settings{});
    // The fake starts with shown true, so false can only come from the element applying its
    // settings.
    EXPECT_FALSE(button.control->shown);
    const ui_fakes::OnFake<ui::THIImgBtn, ui_fakes::FakeImgBtn> shown(scheme, ui::THIImgBtn::Settings{.visible = true});
    EXPECT_TRUE(shown.control->shown);

    struct Case {
        rt::TData value;
        bool shown;
    };
    // Null, "0" and 2 all show the button and only the integer 0 hides it. The zeros in between
    // make the next true value a real change.
    for (const Case& c : {Case{1, true}, Case{0, false}, Case{rt::TData(), true}, Case{0, false}, Case{"0", true},
                          Case{2, true}}) {
        button.element->doVisible(c.value);
        EXPECT_EQ(button.control->shown, c.shown);
    }
}

} // namespace
