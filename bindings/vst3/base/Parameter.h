#pragma once

#include "bindings/vst3/base/Containers.h"
#include "bindings/vst3/base/FObject.h"
#include "bindings/vst3/interface/IEditController.h"

namespace Brontal::Vst {

/// One parameter as the host sees it: its description, its normalised value, and its conversions.
class Parameter : public Named<"Parameter", FObject> {
public:
    Parameter() = default;
    explicit Parameter(const ParameterInfo& info) : parameterInfo(info) {}

    const ParameterInfo& info() const { return parameterInfo; }

    /// [any]
    double normalizedValue() const { return current; }
    /// [any] Clamps to 0..1, ignores what is not a number, and answers whether the value changed.
    virtual bool setNormalizedValue(double value);

    /// "On" or "Off" for a parameter of two positions, otherwise the number itself.
    virtual void formatValue(double value, Text128 text) const;
    /// Takes the first number in `text`, limited to 0..1, as the value itself is.
    virtual bool parseValue(const char16_t* text, double& value) const;
    virtual double normalizedToPlainValue(double value) const { return value; }
    virtual double plainToNormalizedValue(double plainValue) const { return plainValue; }

protected:
    ParameterInfo parameterInfo{};
    int32_t precision = 4;  ///< decimals of the formatted value

private:
    std::atomic<double> current = 0.0;
};

/// Parameters in the order in which they were added.
class ParameterSet : public TArray<IPtr<Parameter>> {
public:
    /// The first with that identifier, or null.
    Parameter* findById(ParamID id) const;
};

}  // namespace Brontal::Vst
