/*
 * Builds a product from its factory as a host would, and plays the host and the user for the
 * tests. Edits made on the panel go through the fake wrapper into the effect, and the effect's
 * notifications come back to the editor through the rig. Drawing lands in one recording canvas,
 * which tick and picture clear before use, so each answer covers that call alone. frameShown and
 * textShown work on a fresh full picture and translate source rectangles back into frames and
 * characters.
 */
#include "tests/products/panels/PanelRig.h"

#include <filesystem>
#include <fstream>

#include "products/compressor/JHxpPluginFactory.h"
#include "products/compressor/Marisel7281Layout.h"
#include "products/equaliser/JHxpPluginFactory.h"
#include "products/equaliser/Marisel7269Layout.h"

namespace {

constexpr int32_t kChannels = 2;
constexpr uint32_t kTickTime = 20;

std::unique_ptr<JHxpFactory> factoryOf(Product product) {
    if (product == Product::kCompressor) {
        return std::make_unique<compressor::JHxpPluginFactory<JParameterStorageBase>>(
            ProductBuild{compressor::kParameterCount, kChannels});
    }
    return std::make_unique<equaliser::JHxpPluginFactory<JParameterStorageBase>>(
        ProductBuild{equaliser::kParameterCount, kChannels});
}

JPoint sizeOfPng(const std::filesystem::path& path) {
    // In a PNG the width follows the 8-byte signature and the 8 bytes of chunk length and type;
    // the height comes right after it.
    constexpr int kSizeOffset = 16;
    std::ifstream file(path, std::ios::binary);
    file.seekg(kSizeOffset);
    JPoint size;
    for (int32_t* side : {&size.x, &size.y}) {
        // Both numbers are big-endian: the bytes 0, 0, 2, 128 give 2 * 256 + 128 = 640.
        for (int byte = 0; byte < 4; ++byte) *side = *side << 8 | file.get();
    }
    return size;
}

}  // namespace

std::string resourceFolderOf(Product product) {
    return product == Product::kCompressor ? QM_RESOURCES "/compressor" : QM_RESOURCES "/equaliser";
}

const PanelLayout& layoutOf(Product product) {
    return product == Product::kCompressor ? compressor::kPanelLayout : equaliser::kPanelLayout;
}

// The effect receives the rig as its wrapper before an editor exists; notifyEditor tests for that,
// so early notifications go unanswered.
PanelRig::PanelRig(Product product) : factory(factoryOf(product)), effect(factory->createEffect(this)) {
    for (const auto& file : std::filesystem::directory_iterator(resourceFolderOf(product))) {
        if (file.path().extension() == ".png") wrapper.bitmapSizes[file.path().filename().string()] = sizeOfPng(file);
    }
    wrapper.onEffectInfo = [this](JEffectProperty id, void* out) { return effect->getProperty(id, out); };
    wrapper.onEdit = [this](int32_t index, float value) { effect->setParameter(index, value); };

    factory->createParameterStorage(*effect, kChannels);
    if (product == Product::kCompressor) effect->createVuBuffer(compressor::kMeterCount);
    effect->setPluginCore(factory->createPluginCore(effect.get()));
    editor = factory->createEditor(&wrapper);
    editor->setChannelCount(kChannels);
}

PanelRig::~PanelRig() {
    // The panel goes first, while the effect it refers to is still open. Notifications sent during
    // the close then find no editor.
    editor.reset();
    effect->close();
}

void PanelRig::open() {
    editor->open({});
    // Uses up the first drawing, so the next tick reports later changes alone.
    tick();
}

std::vector<DrawCall> PanelRig::tick() {
    canvas.clear();
    editor->onIdle(user.wait(kTickTime));
    if (editor->needsRedraw()) editor->draw(canvas, 0, {});
    return canvas.calls();
}

std::vector<DrawCall> PanelRig::picture() {
    canvas.clear();
    editor->redraw(canvas, 0);
    return canvas.calls();
}

void PanelRig::press(JPoint point) {
    // Lets enough time pass that this press cannot pair up with an earlier click.
    user.wait(2 * Desktop::kDoubleClickTime);
    editor->mouseDown(user.press(point));
}

void PanelRig::click(JPoint point) {
    press(point);
    release();
}

void PanelRig::doubleClick(JPoint point) {
    click(point);
    tick();
    // Bypasses press() and its wait, since the second press must fall within the double-click
    // time.
    editor->mouseDown(user.press(point));
    release();
}

void PanelRig::setPlain(int32_t parameter, float plain) {
    effect->setParameter(parameter, effect->getParameterStorage()->plainToNormalized(parameter, plain));
}

int32_t PanelRig::frameShown(const PanelImage& strip, JPoint at) {
    for (const DrawCall& call : picture()) {
        // Needs both the image's name and its exact place; a source top of 80 in a strip with
        // frames 40 high is frame 2.
        if (call.text == strip.name && call.to == strip.placedAt(at)) return call.from.top / strip.frameHeight;
    }
    return -1;
}

std::string PanelRig::textShown(const JRect& area) {
    std::string text;
    for (const DrawCall& call : picture()) {
        // A glyph belongs to the area that holds its centre, so one that sticks out at the edge
        // still counts.
        if (call.text != kReadoutFont.name || !area.contains(centreOf(call.to))) continue;
        const char character = kReadoutCharacters[call.from.top / kReadoutFont.frameHeight];
        if (character != ' ' || !text.empty()) text += character;
    }
    return text;
}
