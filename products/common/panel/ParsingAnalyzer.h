#pragma once

#include <cstdint>
#include <memory>

#include "framework/dsp/Status.h"
#include "framework/gui/controls/JTextAnalyzer.h"

/// Reads what is typed into a read-out with one of a product's own parsers, which know its units and limits.
template <int32_t (*parseText)(const char* text, double* plain)>
class ParsingAnalyzer final : public JTextAnalyzerReal {
public:
    static std::unique_ptr<JTextAnalyzer> make() { return std::make_unique<ParsingAnalyzer>(); }

    bool isValid(char* text) const override {
        double plain = 0.0;
        return parseText(text, &plain) == kStatusOk;
    }

    float parse(const char* text) const override {
        double plain = 0.0;
        parseText(text, &plain);
        return static_cast<float>(plain);
    }
};
