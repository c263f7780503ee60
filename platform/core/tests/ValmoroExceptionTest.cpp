/*
 * Checks that the throwing macros record module, function, line and message, and that what() joins
 * the last three.
 */
#include "platform/core/ValmoroException.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(ValmoroExceptionTest, CarriesPlaceAndMessage)
{
    int line = 0;
    try {
        // __LINE__ + 1 means the line directly below, so the throw must stay there; anything
        // inserted between them breaks the comparison.
        line = __LINE__ + 1;
        VALMORO_THROW_INVALID_STATE(L"Moduł", L"Sheet::Show");
    } catch (const std::exception& error) {
        const auto* valmoro = dynamic_cast<const ValmoroException*>(&error);
        ASSERT_NE(valmoro, nullptr);
        EXPECT_EQ(valmoro->GetSource(), L"Moduł");
        EXPECT_EQ(valmoro->GetFunction(), L"Sheet::Show");
        EXPECT_EQ(valmoro->GetLine(), line);
        EXPECT_EQ(valmoro->GetMessage(), L"Invalid object state!");
        EXPECT_EQ(std::string(error.what()), "Sheet::Show(" + std::to_string(line) + "): Invalid object state!");
    }
    EXPECT_NE(line, 0);
    EXPECT_THROW(VALMORO_THROW_INVALID_ARGUMENT(L"m", L"f"), ValmoroException);
}

}  // namespace
