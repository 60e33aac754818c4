/*
 * Receives what a VST 3 controller or its view asks of the host. Edits go to `onEdit` as the
 * host's own `Edit` values, while other requests are kept as text in `requests` for later
 * inspection. All of it runs inside the plug-in's call, so the callbacks must cope with being
 * entered from there.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "bindings/vst3/interface/IComponentHandler.h"
#include "bindings/vst3/interface/IPlugView.h"
#include "host/Plugin.h"
#include "host/vst3/HostObject.h"

namespace host {

/// Passes a controller's edits on, and writes down its other requests.
class ComponentHandler final : public HostObject<IComponentHandler, IComponentHandler2> {
public:
    Result VST3_CALL beginEdit(ParamID id) override { return edit(Edit::Kind::kBegin, id); }
    Result VST3_CALL performEdit(ParamID id, double value) override { return edit(Edit::Kind::kChange, id, value); }
    Result VST3_CALL endEdit(ParamID id) override { return edit(Edit::Kind::kEnd, id); }

    // The flags are written in decimal, so flags of 4 are noted as "restart 4".
    Result VST3_CALL restartComponent(int32_t flags) override { return note("restart " + std::to_string(flags)); }
    Result VST3_CALL setDirty(Bool8 state) override { return note(state ? "dirty" : "clean"); }
    Result VST3_CALL requestOpenEditor(const char* viewName) override { return note("open " + std::string(viewName)); }
    Result VST3_CALL startGroupEdit() override { return note("start group"); }
    Result VST3_CALL finishGroupEdit() override { return note("finish group"); }

    // While this is empty, edits are dropped but still reported as successful.
    std::function<void(const Edit&)> onEdit;
    std::function<void()> onRequest;  ///< Runs inside each call that is not an edit.
    std::vector<std::string> requests;

private:
    // Begin and end carry a value of 0.0, which means nothing; look at the kind first.
    Result edit(Edit::Kind kind, ParamID id, double value = 0.0) {
        if (onEdit) onEdit({kind, static_cast<int32_t>(id), static_cast<float>(value)});
        return kResultOk;
    }
    Result note(std::string request) {
        // Stored before the callback runs, so `onRequest` finds the new request at the back.
        requests.push_back(std::move(request));
        if (onRequest) onRequest();
        return kResultOk;
    }
};

/// Grants a view whatever size it asks for.
class PlugFrame final : public HostObject<IPlugFrame> {
public:
    Result VST3_CALL resizeView(IPlugView* view, ViewRect* size) override {
        granted = *size;
        // The view is told its size before this returns, still within its own request.
        return view->onSize(size);
    }

    ViewRect granted{};
};

}  // namespace host
