#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QTransform>

// A surface that keeps what is drawn on it instead of showing it, in device units: each text
// with its pen position (on the base line), font and colour, each line and outlined box with
// its colour, and each picture with its place. Its size and resolution are the test's.
class RecordingPaintDevice : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF at;
        QFont font;
        QColor colour;
    };
    struct Picture {
        QRectF place;
        QSize size;
    };
    struct Line {
        QLineF line;
        QColor colour;
    };
    struct Box {
        QRectF box;
        QColor colour;
    };

    RecordingPaintDevice(QSize size, int dotsPerInch)
        : m_size(size)
        , m_dpi(dotsPerInch)
        , m_engine(*this) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }

    QList<Text> texts;
    QList<Picture> pictures;
    QList<Line> lines;
    QList<Box> boxes;
    // Rectangles filled without an outline (a page cleared).
    int fills = 0;

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return int(m_size.width() * 25.4 / m_dpi);
        case PdmHeightMM: return int(m_size.height() * 25.4 / m_dpi);
        case PdmNumColors: return 0x7fffffff;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return m_dpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(RecordingPaintDevice& device)
            : QPaintEngine(AllFeatures)
            , m_device(device) {}
        bool begin(QPaintDevice*) override {
            m_transform = QTransform();
            return true;
        }
        bool end() override { return true; }
        // The painter's transform and pen, so that what is kept is in device units.
        void updateState(const QPaintEngineState& s) override {
            if (s.state() & DirtyTransform) m_transform = s.transform();
            if (s.state() & DirtyPen) {
                m_pen = s.pen().color();
                m_outline = s.pen().style() != Qt::NoPen;
            }
        }
        Type type() const override { return User; }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF&) override {
            m_device.pictures.append({m_transform.mapRect(r), pm.size()});
        }
        void drawImage(const QRectF& r, const QImage& image, const QRectF&,
                       Qt::ImageConversionFlags) override {
            m_device.pictures.append({m_transform.mapRect(r), image.size()});
        }
        void drawPath(const QPainterPath&) override {} // fills are not kept
        void drawRects(const QRectF* rects, int count) override {
            for (int i = 0; i < count; ++i) {
                // Without a pen it is a fill: a page cleared.
                if (m_outline)
                    m_device.boxes.append({m_transform.mapRect(rects[i]), m_pen});
                else
                    ++m_device.fills;
            }
        }
        void drawLines(const QLineF* lines, int count) override {
            for (int i = 0; i < count; ++i)
                m_device.lines.append({m_transform.map(lines[i]), m_pen});
        }
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            m_device.texts.append({item.text(), m_transform.map(p), item.font(), m_pen});
        }

    private:
        RecordingPaintDevice& m_device;
        QTransform m_transform;
        QColor m_pen;
        bool m_outline = true;
    };

    QSize m_size;
    int m_dpi;
    mutable Engine m_engine;
};
