#pragma once

#include "bindings/vst3/base/Parameter.h"

class JParameterStorageBase;

/// A parameter of the storage, which supplies its description, its texts and its conversions. It starts at its default.
class HXPParameter : public Brontal::Vst::Parameter {
public:
    /// The storage must stay until the parameter is deleted or rebound.
    HXPParameter(int32_t index, const JParameterStorageBase& storage);

    /// Takes description and value from another storage. Null changes nothing.
    void rebindStorage(const JParameterStorageBase* storage, int32_t index);

    void formatValue(double value, Brontal::Text128 text) const override;
    /// Takes a bare number, without its unit. One beyond the parameter's range gives the nearer end.
    bool parseValue(const char16_t* text, double& value) const override;
    double normalizedToPlainValue(double value) const override;
    double plainToNormalizedValue(double plainValue) const override;

private:
    void fillInfoFromStorage();

    int32_t storageIndex;
    const JParameterStorageBase* parameterStorage;
};

/// A meter channel. It is a parameter only so that the host carries its values to the controller.
class HXPVuParameter : public Brontal::Vst::Parameter {
public:
    explicit HXPVuParameter(int32_t channel);
};

/// A MIDI controller, which reaches a processor in no other form.
class HXPMidiParameter : public Brontal::Vst::Parameter {
public:
    explicit HXPMidiParameter(int32_t number);
};
