#pragma once

#include "ShownStrip.h"
#include "app/MainWindowScheme.h"
#include "runtime/Cp1251.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

// The whole main window scheme on a toolkit, its timers driven by hand:
// reconvert timer first, startup timer second (creation order).
template <class Toolkit>
class MainWindowOn : public ::testing::Test {
protected:
    MainWindowOn() : runtime{.delivery = {}, .clocks = clocks.factory()}, scheme(runtime, toolkit) {}

    testing_support::ManualClocks::Clock& reconvertClock() { return clocks.at(0); }
    testing_support::ManualClocks::Clock& startupClock() { return clocks.at(1); }

    // Start, then the startup timer's tick: common cathode broadcast.
    void startAndBroadcast()
    {
        scheme.start();
        startupClock().tick();
    }

    std::string codeText() const { return scheme.codeMemo.text.get()->toStr(); }

    int cellShows(int cell) const { return ::cellShows(scheme, cell); }
    std::array<int, 16> strip() const { return stripShows(scheme); }

    testing_support::ManualClocks clocks;
    Toolkit toolkit;
    rt::Runtime runtime;
    MainWindowScheme scheme;
};

// The strip when the first codes are given and the rest are the blank code.
inline std::array<int, 16> stripOf(std::initializer_list<int> first)
{
    std::array<int, 16> codes{};
    std::copy(first.begin(), first.end(), codes.begin());
    return codes;
}
