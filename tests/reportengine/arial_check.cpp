#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>

namespace {

// Every layout text is Arial, laid out with Arial's widths; without a font of those widths
// standing in for it, every line-breaking check would be meaningless.
class ArialResolvesToLiberationSans : public ::testing::Environment {
public:
    void SetUp() override {
        const QString family = QFontInfo(QFont(QStringLiteral("Arial"))).family();
        ASSERT_EQ(family, QStringLiteral("Liberation Sans"))
            << "\"Arial\" must resolve to Liberation Sans (Debian package fonts-liberation2)";
    }
};

const auto* const registered =
    ::testing::AddGlobalTestEnvironment(new ArialResolvesToLiberationSans);

}  // namespace
