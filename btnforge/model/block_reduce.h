#pragma once
// The 4 x 4 reduction of one row of blocks: colour weighted by coverage, coverage averaged.

#include <cstddef>
#include <cstdint>

namespace btnforge {

// colour and coverage point at the first of four supersampled rows of `stride` pixels; `blocks`
// blocks of 4 x 4 reduce into outColour[0..blocks) and outCoverage[0..blocks). A block without
// coverage gets colour 0.
void ReduceBlockRow(const uint32_t* colour, const uint8_t* coverage, size_t stride, int blocks, uint32_t* outColour,
                    uint8_t* outCoverage);

}  // namespace btnforge
