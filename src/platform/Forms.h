#pragma once

#include <QMainWindow>
#include <QMargins>
#include <QString>
#include <QWidget>

#include <functional>

class QMdiArea;
class QMdiSubWindow;
class QScrollArea;

// The frame of the multiple-document interface: the program's main window.
// Closing it ends the message loop once CloseQuery agrees.
class TMdiFrame : public QMainWindow {
  Q_OBJECT

 public:
  explicit TMdiFrame(QWidget* parent = nullptr);

  QMdiArea* ClientArea() const { return clientArea_; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Asked before the frame closes and the program ends; false keeps both.
  virtual bool CloseQuery() { return true; }

 private:
  QMdiArea* clientArea_;
};

// The frame the window system reports around a top-level window: none where
// it reports none, as before a window manager has framed the window, which it
// does only once the window is shown (and may undo when it is hidden again).
using TFrameReport = std::function<QMargins(const QWidget& window)>;
// Installs report (an empty one: the window system's own again) and returns
// the one it replaces; tests give the frames a window manager would draw.
TFrameReport InstallFrameReport(TFrameReport report);

enum class TFormKind {
  StayOnTop,  // a top-level window kept above its owner (transient for it)
  Normal,     // an ordinary top-level window
  MdiChild,   // a child window of the frame, maximised in its client area
};

// A window of the program. It is created once and lives until the process
// ends: closing it only hides it. Windows start hidden except MDI children,
// which appear maximised in the frame.
class TForm : public QWidget {
  Q_OBJECT

 public:
  // name: the global object's name (becomes the object name); owner: the frame
  // for MdiChild and StayOnTop windows (nullptr gives a plain top-level window).
  TForm(TFormKind kind, QWidget* owner, const char* name, const QString& caption, QSize size);
  ~TForm() override;

  TFormKind Kind() const { return kind_; }

  // Sets the visibility only: the window does not come to the front.
  void MakeVisible();
  // Makes the window visible, brings it to the front and activates it.
  void ShowForm();
  void HideForm();
  // The window the user works in now.
  bool IsActive() const;

  // The area a window lays its controls out in, instead of the window itself:
  // when the window is smaller than its controls need (a laptop screen), it
  // shows scroll bars rather than cutting the controls off. Call once.
  QWidget* ScrollingClientArea();
  // The window keeps its form size and the user cannot resize it; on a
  // screen too small for it, it takes the room there is instead and its
  // controls scroll.
  void KeepFormSize();
  // Scrolls the client area, when it scrolls, so that this part of the
  // control (in the control's own coordinates) is in view.
  void ScrollIntoView(QWidget* control, const QRect& part);

  // A window never opens larger than the room its screen leaves for windows,
  // its frame included.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void SetVisible();
  void FitToScreen();
  // The frame around the window as the window system last reported it, or,
  // before it has reported one, room for a title bar and borders.
  QMargins Frame();
  QWidget* Outer() const;  // the window that is shown and hidden: this or its MDI frame

  TFormKind kind_;
  QMdiSubWindow* subWindow_ = nullptr;
  QScrollArea* scrollArea_ = nullptr;
  QSize keptSize_;  // valid once KeepFormSize was called
  QMargins reportedFrame_;  // the last frame the window system reported
};
