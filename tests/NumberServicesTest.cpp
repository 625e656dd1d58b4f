#include "core/NumberServices.h"
#include <gtest/gtest.h>
TEST(Placeholder, Builds) { EXPECT_EQ(horizontab::numberText(139.74), "139.74"); }
