#include <gtest/gtest.h>

#include "app/desktop/ViewTransform.h"

namespace {

using desktop::ViewTransform;
using engine::Vector2;

TEST(ViewTransformTest, FitsThePortraitScreenIntoAnyWindowWithBars) {
    struct Case {
        int w, h;
        float scale, offsetX, offsetY;
    };
    const Case cases[] = {
        {540, 960, 0.5f, 0, 0},     // same shape
        {1000, 960, 0.5f, 230, 0},  // too wide: bars left and right
        {540, 1200, 0.5f, 0, 120},  // too tall: bars above and below
        {1080, 1920, 1.0f, 0, 0},
    };
    for (const Case& c : cases) {
        ViewTransform v(1080, 1920, c.w, c.h);
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        EXPECT_FLOAT_EQ(v.scale(), c.scale);
        EXPECT_FLOAT_EQ(v.offsetX(), c.offsetX);
        EXPECT_FLOAT_EQ(v.offsetY(), c.offsetY);
    }
}

TEST(ViewTransformTest, FlipsTheVerticalAxisAndRoundTrips) {
    ViewTransform v(1080, 1920, 1000, 960);
    // The logical bottom-left corner is the window's lower-left corner of the picture.
    EXPECT_EQ(v.ToWindow({0, 0}), Vector2(230, 960));
    EXPECT_EQ(v.ToWindow({1080, 1920}), Vector2(770, 0));
    for (Vector2 p : {Vector2{0, 0}, Vector2{540, 960}, Vector2{13.5f, 1900}})
        EXPECT_EQ(v.ToLogical(v.ToWindow(p)), p);
    EXPECT_TRUE(v.Contains({500, 500}));
    EXPECT_FALSE(v.Contains({100, 500}));  // on the left bar
}

TEST(ViewTransformTest, DegenerateWindowsDoNotDivideByZero) {
    ViewTransform v(1080, 1920, 0, 0);
    EXPECT_GT(v.scale(), 0.0f);
    Vector2 p = v.ToLogical({0, 0});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

}  // namespace
