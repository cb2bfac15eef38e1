/*
 * Reports a fixed pixel size at 96 dots per inch to QPainter, which draws through an engine that
 * writes into this device's writer; the writer's records then become the file's bytes or a saved
 * file.
 */
#include "platform/metafile/MetafilePaintDevice.h"

#include "platform/WholeFileSave.h"

// A zero or negative size becomes at least 1 by 1. writer_ is declared before engine_, so it
// exists when the engine takes it.
TMetafilePaintDevice::TMetafilePaintDevice(QSize size)
    : size_(size.expandedTo(QSize(1, 1))),
      engine_(std::make_unique<TMetafilePaintEngine>(writer_)) {}

TMetafilePaintDevice::~TMetafilePaintDevice() = default;

QByteArray TMetafilePaintDevice::Bytes() const {
  return writer_.Finish(QRect(QPoint(0, 0), size_), UnitsPerInch);
}

void TMetafilePaintDevice::Save(const QString& path) const { SaveWholeFile(path, Bytes(), "metafile"); }

int TMetafilePaintDevice::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Pixels go to tenths of millimetres and back to millimetres at 96 per inch, truncated: 960
    // pixels give 254 mm.
    case PdmWidthMM: return size_.width() * 254 / (UnitsPerInch * 10);
    case PdmHeightMM: return size_.height() * 254 / (UnitsPerInch * 10);
    case PdmNumColors: return 0x7FFFFFFF;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return UnitsPerInch;
    case PdmDevicePixelRatio: return 1;
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return QPaintDevice::metric(metric);
  }
}
