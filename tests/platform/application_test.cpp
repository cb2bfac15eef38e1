#include "platform/Application.h"

#include <gtest/gtest.h>

TEST(Application, TitleIsTheWorkstationsName) {
  EXPECT_EQ(QApplication::applicationName(), "Murovan2");
}
