#pragma once

// Between the normalised position 0..1 that hosts and controls exchange ("Vst") and the plain value that cores and
// displays use ("JLib"). All need max != min, the logarithmic ones also min > 0; none limits its result.

float convJLibToVstLinear(float plain, float min, float max);
float convVstToJLibLinear(float normalized, float min, float max);

/// A plain value that is not above 0 gives position 0.
float convJLibToVstLog(float plain, float min, float max);
float convVstToJLibLog(float normalized, float min, float max);

/// Linear, then rounded (position 0 alone is truncated) and narrowed to 16 bits.
float convVstToJLibShort(float normalized, float min, float max);

/// Linear, then rounded.
float convVstToJLibInt(float normalized, float min, float max);
