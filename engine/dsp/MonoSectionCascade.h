#pragma once

#include <array>
#include <cstddef>

/** Runs a series of second-order sections over a one-channel block sample by sample instead of
    section by section. Each section's recursion is bound by its latency; taken together the
    sections' recursions overlap. Where the CPU has AVX2 the sections sit in vector lanes as a
    wavefront: at step t, section j works on sample t - j, so all of them advance at once. Every
    section keeps its own order of operations, so the output is the same bits as running the
    sections one after another.

    The cascade copies the coefficients when a section is added and works on copies of the
    states, which process writes back unflushed: flushing tiny states stays the owner's business.
    No allocation; one thread. */
class MonoSectionCascade
{
public:
    /** The two transposed direct form II step orders in use (coefficients b0 b1 b2 a1 a2):
        juceBiquad:  y = x b0 + s1;  s1 = (x b1 - y a1) + s2;  s2 = x b2 - y a2
        matchedPeak: y = b0 x + s1;  s1 = (b1 x + s2) - a1 y;  s2 = b2 x - a2 y */
    enum class Form
    {
        juceBiquad,
        matchedPeak
    };

    /** Enough for four bands of two stages with two sections each. */
    static constexpr std::size_t maxSections = 16;

    MonoSectionCascade() noexcept;

    void clear() noexcept { numSections = 0; }

    /** Adds a section after the ones added so far; returns false, adding nothing, when full. */
    bool add (Form form, const std::array<double, 5>& coefficients, std::array<double, 2>& state) noexcept;

    std::size_t size() const noexcept { return numSections; }

    /** Runs every section in the order added over data (in place), then writes the states back. */
    void process (double* data, std::size_t numSamples) noexcept;

    /** On by default where the CPU has AVX2; off runs the plain loop (same bits; for tests). */
    void setVectorised (bool shouldBeVectorised) noexcept;
    bool isVectorised() const noexcept { return vectorised; }

    /** Whether this build and CPU run the vector kernel. */
    static bool isVectorAvailable() noexcept;

private:
    void processScalar (double* data, std::size_t numSamples) noexcept;

    // Structure of arrays: the vector kernel loads four sections' values at a time.
    struct Lanes
    {
        alignas (32) std::array<double, maxSections> b0 {}, b1 {}, b2 {}, a1 {}, a2 {}, z1 {}, z2 {};
    };

    Lanes lanes;
    std::array<bool, maxSections> matchedForm {};
    std::array<std::array<double, 2>*, maxSections> owners {};
    std::size_t numSections = 0;
    bool vectorised = false;
};
