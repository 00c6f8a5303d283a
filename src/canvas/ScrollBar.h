#pragma once

#include <functional>

// A scroll bar's state as the editor's commands see it. Setting a value
// outside min..max is refused, as the platform's bars refuse it; a change of
// value runs onChange, whoever made it.
struct ScrollBar {
    int value = 0;
    int min = 0;
    int max = 32767;
    int smallChange = 1;
    int largeChange = 1;
    bool enabled = true;
    std::function<void()> onChange;

    bool setValue(int v)
    {
        if (v < min || v > max)
            return false;
        if (v != value) {
            value = v;
            if (onChange)
                onChange();
        }
        return true;
    }
    void setMax(int m)
    {
        max = m;
        if (value > max)
            setValue(max);
    }
};
