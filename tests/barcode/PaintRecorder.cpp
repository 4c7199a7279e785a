#include "PaintRecorder.h"

#include <QPainter>
#include <QTextItem>

namespace {

class RecordingEngine : public QPaintEngine {
public:
    explicit RecordingEngine(PaintRecorder& recorder) : QPaintEngine(QPaintEngine::AllFeatures), recorder_(recorder) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

    void drawPolygon(const QPoint* points, int count, PolygonDrawMode) override
    {
        recorder_.polygons.push_back({std::vector<QPoint>(points, points + count), painter()->pen().color(),
                                      painter()->brush().color(), painter()->pen().width()});
    }
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override
    {
        std::vector<QPoint> rounded;
        for (int i = 0; i < count; ++i)
            rounded.push_back(points[i].toPoint());
        drawPolygon(rounded.data(), count, mode);
    }
    void drawRects(const QRect* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            recorder_.rects.push_back({rects[i], painter()->brush().color()});
    }
    void drawRects(const QRectF* rects, int count) override
    {
        for (int i = 0; i < count; ++i)
            recorder_.rects.push_back({rects[i].toRect(), painter()->brush().color()});
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override
    {
        recorder_.texts.push_back({item.text(), p.toPoint(), painter()->pen().color()});
    }

private:
    PaintRecorder& recorder_;
};

} // namespace

PaintRecorder::PaintRecorder() : engine_(std::make_unique<RecordingEngine>(*this)) {}

PaintRecorder::~PaintRecorder() = default;

QPaintEngine* PaintRecorder::paintEngine() const
{
    return engine_.get();
}

int PaintRecorder::metric(PaintDeviceMetric metric) const
{
    switch (metric) {
    case PdmWidth: return 2000;
    case PdmHeight: return 2000;
    case PdmWidthMM: return 529;
    case PdmHeightMM: return 529;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
    default: return 0;
    }
}
