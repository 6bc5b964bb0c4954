#pragma once

#include <QFont>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

// A surface that keeps what is drawn on it instead of showing it: each text with its pen
// position (on the base line) and font, and each picture with its place. Its size and
// resolution are the test's.
class RecordingPaintDevice : public QPaintDevice {
public:
    struct Text {
        QString text;
        QPointF at;
        QFont font;
    };
    struct Picture {
        QRectF place;
        QSize size;
    };

    RecordingPaintDevice(QSize size, int dotsPerInch)
        : m_size(size)
        , m_dpi(dotsPerInch)
        , m_engine(*this) {}

    QPaintEngine* paintEngine() const override { return &m_engine; }

    QList<Text> texts;
    QList<Picture> pictures;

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
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        Type type() const override { return User; }
        void drawPixmap(const QRectF& r, const QPixmap& pm, const QRectF&) override {
            m_device.pictures.append({r, pm.size()});
        }
        void drawImage(const QRectF& r, const QImage& image, const QRectF&,
                       Qt::ImageConversionFlags) override {
            m_device.pictures.append({r, image.size()});
        }
        void drawPath(const QPainterPath&) override {} // fills and lines are not kept
        void drawTextItem(const QPointF& p, const QTextItem& item) override {
            m_device.texts.append({item.text(), p, item.font()});
        }

    private:
        RecordingPaintDevice& m_device;
    };

    QSize m_size;
    int m_dpi;
    mutable Engine m_engine;
};
