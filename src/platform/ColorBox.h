#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>

// A drop-down of colours, each entry a swatch with its name: the sixteen
// standard colours, then "Custom..." to pick any other. A colour given that is
// not listed gets an entry of its own, so the box always shows what it holds;
// so does "no colour" (an invalid colour), under the name given.
class TColorBox : public QComboBox {
 public:
  explicit TColorBox(QWidget* parent = nullptr, QString noneText = "None");

  // The colour of the selected entry; invalid for "no colour".
  QColor Selected() const;
  // Selects the colour's entry, adding one when it is not listed. Runs no handler.
  void SetSelected(const QColor& color);

 private:
  void PickCustom();
  int AddEntry(const QColor& color, const QString& name);

  QString noneText_;
  int customIndex_ = -1;
  int lastIndex_ = -1;
};
