#include <gtest/gtest.h>

#include <QApplication>

// Every test program runs its cases inside one QApplication on the offscreen platform, so
// that real widgets, fonts and painters are available without a display.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
