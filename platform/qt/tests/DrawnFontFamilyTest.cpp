#include "platform/qt/QtConvert.h"
#include "platform/ui/DrawnFontFamily.h"

#include "QtTestSupport.h"

#include <QFontDatabase>

// With the window system up, a face this system lacks is named by the
// family it is drawn with, an installed one by itself.
TEST(DrawnFontFamilyTest, AFaceThisSystemLacksIsNamedByTheFamilyDrawn)
{
    const std::wstring tahoma = DrawnFontFamily::Of(L"Tahoma");
    EXPECT_NE(tahoma, L"Tahoma");
    EXPECT_TRUE(QFontDatabase::hasFamily(QtConvert::ToQString(tahoma))) << tahoma;
    EXPECT_EQ(DrawnFontFamily::Of(tahoma), tahoma);
    EXPECT_TRUE(QFontDatabase::hasFamily(QtConvert::ToQString(DrawnFontFamily::Of(L"MS Shell Dlg"))));
}
