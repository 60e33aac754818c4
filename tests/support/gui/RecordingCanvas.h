#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/graphics/JCanvas.h"
#include "tests/support/gui/PrintGeometry.h"

/// One operation that would have changed pixels, in the device coordinates of its surface.
struct DrawCall {
    enum class Kind { kErase, kLine, kFrameRect, kFillRect, kFramePolygon, kFillPolygon, kText, kCanvas, kBitmap };

    Kind kind = Kind::kErase;
    int32_t surface = 0;         ///< 0 is the recording canvas; offscreen canvases count up from 1 as they are made.
    JRect to;                    ///< Rectangles, text and images.
    JRect from;                  ///< Images; as large as `to` unless scaled.
    std::vector<JPoint> points;  ///< The ends of a line, the corners of a polygon.
    std::string text;            ///< The text drawn, or the name of the bitmap.
    int32_t sourceSurface = 0;   ///< The canvas that was drawn.
    std::optional<JColour> key;
    JColour colour;
    uint8_t alpha = kOpaque;  ///< Of the colour, or of an image.
    int32_t lineWidth = 1;
    JLineStyle lineStyle = JLineStyle::kSolid;
    std::string fontName;
    int32_t fontSize = 0;
    JFontStyle fontStyle = JFontStyle::kPlain;
    JTextAlignment alignment = JTextAlignment::kNone;
    std::optional<JRect> clip;
};

/// A window's canvas that keeps a list instead of pixels. What goes to its offscreen canvases is in the same list.
class RecordingCanvas final : public JCanvas {
public:
    /// Every character of every font is this wide.
    static constexpr int32_t kCharacterWidth = 6;

    RecordingCanvas();

    bool isOffscreen() const override { return false; }
    JCanvasImp& getImp() const override { return *imp; }

    const std::vector<DrawCall>& calls() const { return log->calls; }
    std::vector<DrawCall> calls(DrawCall::Kind kind) const;
    /// The names of the bitmaps drawn, in order.
    std::vector<std::string> bitmapNames() const;
    void clear() { log->calls.clear(); }

private:
    class Surface;
    struct Log {
        std::vector<DrawCall> calls;
        int32_t surfaceCount = 0;
    };

    std::shared_ptr<Log> log = std::make_shared<Log>();
    std::unique_ptr<JCanvasImp> imp;
};
