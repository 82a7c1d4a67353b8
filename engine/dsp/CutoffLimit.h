#pragma once

/** Cut-offs of the second-order filters stay below this share of the sample rate: at and above
    half the rate their tan()-based coefficients turn negative or infinite and the filters blow up.
    FilterStage, the state-variable filters of API5500 and the chain's stepped pass filters share it. */
constexpr double maximumCutoffShareOfRate = 0.476;

/** fc, or 0.476 x rate when fc lies at or above that limit. */
inline double limitCutoffBelowNyquist (double fc, double sampleRate) noexcept
{
    const auto limit = maximumCutoffShareOfRate * sampleRate;
    return fc >= limit ? limit : fc;
}
