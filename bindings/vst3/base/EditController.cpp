#include "bindings/vst3/base/EditController.h"

#include "bindings/vst3/base/Guarded.h"

namespace Brontal::Vst {
namespace {

Result copyInfo(const Parameter* parameter, ParameterInfo& info) {
    if (!parameter) return kResultFalse;
    info = parameter->info();
    return kResultOk;
}

}  // namespace

Result EditController::terminate() {
    parameters.removeAll();
    componentHandler.reset();
    componentHandler2.reset();
    return ComponentBase::terminate();
}

Result EditController::getParameterInfo(int32_t position, ParameterInfo& info) {
    return copyInfo(parameters.at(position).get(), info);
}

Result EditController::copyParameterInfoById(ParamID id, ParameterInfo& info) {
    return copyInfo(parameterById(id), info);
}

Result EditController::getParamStringByValue(ParamID id, double value, Text128 text) {
    const Parameter* parameter = parameterById(id);
    if (!parameter) return kResultFalse;
    parameter->formatValue(value, text);
    return kResultOk;
}

Result EditController::getParamValueByString(ParamID id, const char16_t* text, double& value) {
    const Parameter* parameter = parameterById(id);
    return guarded([&] { return resultOf(parameter && text && parameter->parseValue(text, value)); });
}

double EditController::normalizedParamToPlain(ParamID id, double value) {
    const Parameter* parameter = parameterById(id);
    return parameter ? parameter->normalizedToPlainValue(value) : value;
}

double EditController::plainParamToNormalized(ParamID id, double plainValue) {
    const Parameter* parameter = parameterById(id);
    return parameter ? parameter->plainToNormalizedValue(plainValue) : plainValue;
}

double EditController::getParamNormalized(ParamID id) {
    const Parameter* parameter = parameterById(id);
    return parameter ? parameter->normalizedValue() : 0.0;
}

Result EditController::setParamNormalized(ParamID id, double value) {
    Parameter* parameter = parameterById(id);
    if (!parameter) return kResultFalse;
    parameter->setNormalizedValue(value);
    return kResultOk;
}

Result EditController::setComponentHandler(IComponentHandler* handler) {
    if (handler == componentHandler.get()) return kResultOk;
    componentHandler = IPtr(handler);
    componentHandler2 = query<IComponentHandler2>(handler);
    return kResultOk;
}

Result EditController::setKnobMode(KnobMode mode) {
    gKnobMode = mode;
    return kResultOk;
}

Result EditController::startParameterEdit(ParamID id) {
    return componentHandler ? componentHandler->beginEdit(id) : kResultFalse;
}

Result EditController::reportParameterEdit(ParamID id, double value) {
    return componentHandler ? componentHandler->performEdit(id, value) : kResultFalse;
}

Result EditController::finishParameterEdit(ParamID id) {
    return componentHandler ? componentHandler->endEdit(id) : kResultFalse;
}

Result EditController::restartComponent(int32_t flags) {
    return componentHandler ? componentHandler->restartComponent(flags) : kResultFalse;
}

Result EditController::startGroupEdit() {
    return componentHandler2 ? componentHandler2->startGroupEdit() : kNotImplemented;
}

Result EditController::finishGroupEdit() {
    return componentHandler2 ? componentHandler2->finishGroupEdit() : kNotImplemented;
}

Result EditController::markStateDirty(bool state) {
    return componentHandler2 ? componentHandler2->setDirty(state) : kNotImplemented;
}

Result EditController::askHostToOpenEditor(const char* viewName) {
    return componentHandler2 ? componentHandler2->requestOpenEditor(viewName) : kNotImplemented;
}

}  // namespace Brontal::Vst
