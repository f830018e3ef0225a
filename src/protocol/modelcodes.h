#pragma once
// The model codes that follow the start marker of every frame, one per
// processor model. What each model has (channels, names) is in
// device/models.h.

#include <cstdint>

constexpr std::uint8_t kModelMavrel = 24; // 4 inputs, 8 outputs
constexpr std::uint8_t kModelTosken = 22; // 2 inputs, 6 outputs
constexpr std::uint8_t kModelBrimol = 20; // 2 inputs, 4 outputs

// True for the code of one of the three models.
constexpr bool isprocessormodel(std::uint8_t code)
{
    return code == kModelMavrel || code == kModelTosken || code == kModelBrimol;
}
