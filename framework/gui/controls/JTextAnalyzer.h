#pragma once

/// Turns what the user typed into a plain value.
class JTextAnalyzer {
public:
    virtual ~JTextAnalyzer() = default;

    /// May tidy the text in place; `parse` is then given the tidied text, and only if it was valid.
    virtual bool isValid(char* text) const = 0;
    virtual float parse(const char* text) const = 0;
};

/// Reads a decimal number, in any locale with a point, that may end in M (10^6), k (10^3), m (10^-3) or n (10^-6).
/// Blanks are ignored. Only the characters are checked, not their order: the number ends where it stops making sense.
class JTextAnalyzerReal : public JTextAnalyzer {
public:
    bool isValid(char* text) const override;
    float parse(const char* text) const override;
};

/// Removes every blank from `text`, in place.
void stripBlanks(char* text);
