#pragma once

#include <QColor>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

// A paint device of 96 dots per inch that records what is drawn on it instead of drawing:
// polygons with their pen and brush colours, filled rectangles, and text with its baseline.
class PaintRecorder : public QPaintDevice {
public:
    struct Polygon {
        std::vector<QPoint> points;
        QColor pen;
        QColor brush;
        int penWidth;
    };
    struct FilledRect {
        QRect rect;
        QColor color;
    };
    struct Text {
        QString text;
        QPoint baseline;
        QColor pen;
    };

    PaintRecorder();
    ~PaintRecorder() override;

    QPaintEngine* paintEngine() const override;

    std::vector<Polygon> polygons;
    std::vector<FilledRect> rects;
    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric metric) const override;

private:
    std::unique_ptr<QPaintEngine> engine_;
};
