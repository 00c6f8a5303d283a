#pragma once

#include <exception>

// Start-up, the layout pass's keep-in-view steps and each key's action run
// their steps one after another, whatever happened in the step before: a
// step that fails is passed over and the next one still runs.
template <typename F>
void step(F &&f)
{
    try {
        f();
    } catch (const std::exception &) {
    }
}
