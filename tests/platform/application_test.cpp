/*
 * Checks the program-wide behaviour the rest of the program relies on. An exception thrown from a
 * click handler, or from event delivery itself, becomes one Stop error box captioned with the
 * application name, and the program keeps running. Numbers print with a point, and StrToInt and
 * StrToFloat refuse any text that is not one whole, in-range number. TScriptedDialogs records each
 * message box instead of showing it.
 */
#include "platform/Application.h"
#include "platform/Conversions.h"
#include "platform/Handlers.h"
#include "support/ScriptedDialogs.h"
#include "support/UserInput.h"

#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <stdexcept>


TEST(Application, TitleIsTheWorkstationsName) {
  EXPECT_EQ(QApplication::applicationName(), "Murovan2");
}

TEST(Application, ExceptionInAHandlerIsShownInTheErrorBoxAndTheProgramGoesOn) {
  TScriptedDialogs dialogs;
  QPushButton button("Run");
  button.show();
  int clicks = 0;
  OnClick(&button, [&] {
    ++clicks;
    // Only the first click throws; the second shows the handler is still connected after the error
    // box.
    if (clicks == 1) throw std::runtime_error("Block size must be set");
  });

  ClickAsUser(&button);
  ClickAsUser(&button);

  EXPECT_EQ(clicks, 2);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "Block size must be set");
  EXPECT_EQ(dialogs.Messages[0].Caption, "Murovan2");
  EXPECT_EQ(dialogs.Messages[0].Icon, TMessageIcon::Stop);
  EXPECT_EQ(dialogs.Messages[0].Buttons, mbOk);
}

TEST(Application, ExceptionEscapingEventDeliveryIsCaughtByTheApplication) {
  TScriptedDialogs dialogs;
  struct TThrowing : QObject {
    // The throw comes from event() itself, outside any handler, so only the application's own
    // catch can show it.
    bool event(QEvent*) override { throw EPlatformError("'x' is not a valid integer value"); }
  } receiver;
  QEvent event(QEvent::User);
  QApplication::sendEvent(&receiver, &event);
  ASSERT_EQ(dialogs.Messages.size(), 1u);
  EXPECT_EQ(dialogs.Messages[0].Text, "'x' is not a valid integer value");
}

TEST(Application, NumbersAreFormattedWithAPointWhateverTheSystemLocale) {
  char text[32];
  std::snprintf(text, sizeof text, "%7.2f", 1234.5);
  EXPECT_STREQ(text, "1234.50");
}

namespace {

// Passes only if convert throws EPlatformError with exactly this message; returning normally is
// recorded as a failure.
void ExpectRejected(const std::function<void()>& convert, const QString& message) {
  try {
    convert();
    ADD_FAILURE() << "accepted: " << message.toStdString();
  } catch (const EPlatformError& error) {
    EXPECT_EQ(error.Message(), message);
  }
}

}  // namespace

TEST(Conversions, IntegersAreReadStrictly) {
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt("  -7"), -7);
  EXPECT_EQ(StrToInt("+3"), 3);
  EXPECT_EQ(StrToInt("2147483647"), 2147483647);
  // 2147483648 is one past the largest value accepted above, and a trailing space is refused
  // although a leading one is read.
  for (const char* bad : {"", " ", "4.0", "12a", "0x10", "1 2", "2147483648", "7 "})
    ExpectRejected([&] { StrToInt(bad); }, QString("'%1' is not a valid integer value").arg(bad));
}

TEST(Conversions, FloatsAreReadStrictlyWithAPoint) {
  EXPECT_DOUBLE_EQ(StrToFloat("   12.50"), 12.5);
  EXPECT_DOUBLE_EQ(StrToFloat("-0.25 "), -0.25);
  EXPECT_DOUBLE_EQ(StrToFloat(".5"), 0.5);
  EXPECT_DOUBLE_EQ(StrToFloat("3"), 3.0);
  EXPECT_DOUBLE_EQ(StrToFloat("1e3"), 1000.0);
  // nan, inf and the overflowing 1e999 are refused, as is a comma for the decimal point.
  for (const char* bad : {"", "1,5", "abc", "nan", "inf", "1e999", "1.2.3", "-"})
    ExpectRejected([&] { StrToFloat(bad); },
                   QString("'%1' is not a valid floating point value").arg(bad));
}
