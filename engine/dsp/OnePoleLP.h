#pragma once

#include "SampleRateRegistry.h"

/** One-pole low-pass s := (1 - a) x + a s, used as the DC blocker of the sine shaper (the shaper
    subtracts its output). The coefficient comes from the registry's rate when the cut-off is set. */
class OnePoleLP : public stk::DSPClient
{
public:
    /** initialState: where the state starts, so a blocker can start settled on its rest input. */
    OnePoleLP (SampleRateRegistry* registry, double initialState) noexcept;

    /** a := exp (-2 pi fc / r), r the registry's present rate (44100 without a registry). */
    void setCutoff (double hz) noexcept;

    double processSample (double x) noexcept
    {
        state = (1.0 - a) * x + a * state;
        return state;
    }

    /** processSample on each input in turn, handing each result to use (index, result) as it comes,
        with the state kept in a register meanwhile. */
    template <typename Use>
    void processBlock (const float* in, int n, Use&& use) noexcept
    {
        const auto b = 1.0 - a;
        auto s = state;

        for (int i = 0; i < n; ++i)
        {
            s = b * (double) in[i] + a * s;
            use (i, s);
        }

        state = s;
    }

    double getCoefficient() const noexcept { return a; }
    double getState() const noexcept       { return state; }
    void setState (double newState) noexcept { state = newState; }

private:
    SampleRateRegistry* registry;
    double a = 1.0;
    double state;
};
