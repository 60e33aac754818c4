#pragma once

#include <cstdint>

#include "products/common/panel/MariselEditor.h"
#include "products/equaliser/CGraphView.h"

namespace equaliser {

/// The equaliser's panel: the response graph, and under it the controls of the five bands. [ui]
class JMarisel7269Editor : public MariselEditor, private GraphOwner {
public:
    explicit JMarisel7269Editor(JEditorWrapper* wrapper);

    void open(JPoint origin) override;
    void receiveValue(int32_t tag, float value) override;
    /// Takes the graph's edits.
    void receiveMessage(int32_t id, void* data) override;
    void setControlsValue(int32_t index, float value) override;

    void showBandReadouts(int32_t band) override;
    void hideBandReadouts(int32_t band) override;

protected:
    void buildGui() override;
    void destroyGui() override;
    void onCoreAttached(void* core) override;

private:
    void connectGraphToCore();
    void createControls();
    void createGraphView();
    void createBandLabel(int32_t tag);

    void setParameterFromGraph(int32_t index, float value);
    void onParameterEdited(int32_t index, float value);

    CGraph graph;
    JPaneRef<CGraphView> graphView;
};

}  // namespace equaliser
