// The rig as tests use it: any failure on the console that the test has not taken fails the test.
#pragma once

#include <concepts>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rig/rig.hpp"

namespace bingo {

class Journey : public rig::Rig {
public:
    explicit Journey(rig::Setup setup = {}) : Rig(std::move(setup)) {}
    // One screen of the test's own making. A template, as clang 14 fails on `{.settings = ...}` beside a std::function.
    template <std::invocable<Object&> Furnish>
    explicit Journey(Furnish screen) : Rig({.screens = [screen](int, Object& root) { screen(root); }}) {}
    ~Journey() { EXPECT_THAT(console.failures, testing::IsEmpty()); }

    std::vector<std::string> takeFailures() { return std::exchange(console.failures, {}); }
};

}  // namespace bingo
