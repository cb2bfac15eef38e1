#pragma once

#include "platform/metafile/MetafilePaintEngine.h"
#include "platform/metafile/MetafileWriter.h"

#include <QPaintDevice>
#include <QSize>

#include <memory>

// A paint device whose drawing becomes a placeable Windows Metafile of the
// given size in pixels, at 96 units per inch.
class TMetafilePaintDevice : public QPaintDevice {
 public:
  static constexpr int UnitsPerInch = 96;

  explicit TMetafilePaintDevice(QSize size);
  ~TMetafilePaintDevice() override;

  QPaintEngine* paintEngine() const override { return engine_.get(); }

  // The file's bytes; call after the painter has ended.
  QByteArray Bytes() const;
  // Writes the file in place of any earlier one only when the whole of it is
  // on the disk (SaveWholeFile); a failure raises EPlatformError with its cause.
  void Save(const QString& path) const;

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  QSize size_;
  TMetafileWriter writer_;
  std::unique_ptr<TMetafilePaintEngine> engine_;
};
