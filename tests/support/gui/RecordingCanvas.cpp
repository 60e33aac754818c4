/*
 * Records drawing as a list of `DrawCall` entries instead of painting, so that tests can examine
 * what was drawn and with which settings. Setters only change a surface's current state; each
 * drawing call copies that state into the log and adds its own details. Offscreen surfaces write
 * to the same log, which therefore holds the calls of all surfaces in the order they were made.
 * The query functions at the end filter that log.
 */
#include "tests/support/gui/RecordingCanvas.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "framework/graphics/JBitmap.h"

class RecordingCanvas::Surface final : public JCanvasImp {
    using Kind = DrawCall::Kind;

public:
    // Each surface takes the next number from the shared log, and its calls carry that number
    // through `state`.
    explicit Surface(std::shared_ptr<Log> sharedLog) : log(std::move(sharedLog)) {
        state.surface = log->surfaceCount++;
    }

    // The new surface shares the log but starts with a fresh state, so colour, font and clip are
    // not inherited. The requested rectangle is not recorded.
    std::unique_ptr<JCanvasImp> createOffscreenImp(const JRect&) const override {
        return std::make_unique<Surface>(log);
    }

    void setClipRect(const JRect& rect) override { state.clip = rect; }
    // Only the bounding rectangle is kept, so the log does not tell an ellipse from a rectangular
    // clip.
    void setClipEllipse(const JRect& rect) override { state.clip = rect; }
    void clearClip() override { state.clip.reset(); }
    void eraseRect(const JRect& rect) override { record(Kind::kErase, rect); }

    void setColour(JColour colour, uint8_t alpha) override {
        state.colour = colour;
        state.alpha = alpha;
    }
    void setLineWidth(int32_t width) override { state.lineWidth = width; }
    void setLineStyle(JLineStyle style) override { state.lineStyle = style; }
    void moveTo(JPoint point) override { pen = point; }
    // The exchange yields the old pen position and moves the pen to the end. After a move to (0,
    // 0), lines to (10, 0) and (10, 5) are logged as (0, 0) to (10, 0) and (10, 0) to (10, 5).
    void lineTo(JPoint point) override { record(Kind::kLine).points = {std::exchange(pen, point), point}; }
    void frameRect(const JRect& rect) override { record(Kind::kFrameRect, rect); }
    void fillRect(const JRect& rect) override { record(Kind::kFillRect, rect); }
    void framePolygon(std::span<const JPoint> points) override {
        record(Kind::kFramePolygon).points.assign(points.begin(), points.end());
    }
    void fillPolygon(std::span<const JPoint> points) override {
        record(Kind::kFillPolygon).points.assign(points.begin(), points.end());
    }

    void setFont(std::string_view name, int32_t size, JFontStyle style) override {
        state.fontName = name;
        state.fontSize = size;
        state.fontStyle = style;
    }
    int32_t getFontSize() const override { return state.fontSize; }
    // Counts bytes and ignores the font, so widths are the same on every machine. A character of
    // two bytes in UTF-8 counts twice.
    int32_t getTextWidth(std::string_view text) override { return static_cast<int32_t>(text.size()) * kCharacterWidth; }
    void drawText(std::string_view text, const JRect& rect, JTextAlignment alignment) override {
        DrawCall& call = record(Kind::kText, rect);
        call.text = text;
        call.alignment = alignment;
    }

    void drawCanvasOpaque(JCanvasImp& source, const JRect& to, JPoint from) override {
        // An unscaled copy gives only a source point. Moving `to` there yields a source rectangle,
        // so `from` is filled in the same way as for scaled copies.
        image(source, to, to.movedTo(from));
    }
    void drawCanvasKeyed(JCanvasImp& source, const JRect& to, JPoint from, JColour key) override {
        image(source, to, to.movedTo(from)).key = key;
    }
    void drawCanvasAlpha(JCanvasImp& source, const JRect& to, JPoint from, uint8_t alpha) override {
        image(source, to, to.movedTo(from)).alpha = alpha;
    }
    void drawCanvasScaled(JCanvasImp& source, const JRect& to, const JRect& from) override { image(source, to, from); }

    void drawBitmapOpaque(JBitmapImp& source, const JRect& to, JPoint from) override {
        image(source, to, to.movedTo(from));
    }
    void drawBitmapKeyed(JBitmapImp& source, const JRect& to, JPoint from, JColour key) override {
        image(source, to, to.movedTo(from)).key = key;
    }
    void drawBitmapAlpha(JBitmapImp& source, const JRect& to, JPoint from, uint8_t alpha) override {
        image(source, to, to.movedTo(from)).alpha = alpha;
    }
    void drawBitmapScaled(JBitmapImp& source, const JRect& to, const JRect& from) override { image(source, to, from); }

private:
    // Appends a copy of the state, so later setters leave logged calls unchanged. Callers fill in
    // the rest through the returned reference, and should do so before recording again, as the log
    // may move its entries when it grows.
    DrawCall& record(Kind kind, const JRect& to = {}) {
        DrawCall& call = log->calls.emplace_back(state);
        call.kind = kind;
        call.to = to;
        return call;
    }

    DrawCall& image(Kind kind, const JRect& to, const JRect& from) {
        DrawCall& call = record(kind, to);
        call.from = from;
        // The copied state holds the alpha of the last `setColour`, which is not an argument of an
        // image call. The alpha variants overwrite this with their own value.
        call.alpha = kOpaque;
        return call;
    }
    DrawCall& image(JCanvasImp& source, const JRect& to, const JRect& from) {
        DrawCall& call = image(Kind::kCanvas, to, from);
        // Links the copy to the calls that drew its source, which bear the same surface number. A
        // source of another class makes the cast throw `std::bad_cast`.
        call.sourceSurface = dynamic_cast<Surface&>(source).state.surface;
        return call;
    }
    DrawCall& image(JBitmapImp& source, const JRect& to, const JRect& from) {
        DrawCall& call = image(Kind::kBitmap, to, from);
        call.text = source.getName();
        return call;
    }

    std::shared_ptr<Log> log;
    // A template for the next entry: its kind, points and text stay unset, as `record` and its
    // callers set those on the copy.
    DrawCall state;
    JPoint pen;
};

// The surface uses the log in its constructor, so `log` has to be declared before `imp`.
RecordingCanvas::RecordingCanvas() : imp(std::make_unique<Surface>(log)) {}

// Returns copies in drawing order, which later drawing does not affect.
std::vector<DrawCall> RecordingCanvas::calls(DrawCall::Kind kind) const {
    std::vector<DrawCall> matching;
    std::ranges::copy_if(calls(), std::back_inserter(matching),
                         [&](const DrawCall& call) { return call.kind == kind; });
    return matching;
}

std::vector<std::string> RecordingCanvas::bitmapNames() const {
    std::vector<std::string> names;
    // A bitmap's name is stored in `text`. One drawn twice is listed twice.
    for (const DrawCall& call : calls(DrawCall::Kind::kBitmap)) names.push_back(call.text);
    return names;
}
