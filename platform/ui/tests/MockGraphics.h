/*
 * Stands in for a Graphics in tests of painting code, turning each drawing call into a gmock call
 * that can be expected, counted and given a result. A call without an action draws nothing, and
 * one that returns a number answers 0.
 */
#pragma once
#include "platform/ui/Graphics.h"

#include <gmock/gmock.h>

// Drawing calls as expectations.
class MockGraphics : public Graphics {
public:
    MOCK_METHOD(void, FillSolidRect, (const CRect&, COLORREF), (override));
    MOCK_METHOD(void, FillAlphaRect, (const CRect&, COLORREF, int), (override));
    MOCK_METHOD(void, FillGradient, (const CRect&, COLORREF, COLORREF, Gradient), (override));
    MOCK_METHOD(void, DrawRectangle, (const CRect&, const Pen&), (override));
    MOCK_METHOD(void, DrawLine, (CPoint, CPoint, const Pen&), (override));
    MOCK_METHOD(void, DrawPolyline, (std::span<const CPoint>, const Pen&), (override));
    MOCK_METHOD(void, FillPolygon, (std::span<const CPoint>, COLORREF, int), (override));
    // The rectangle is a non-const reference: if the painting code reads it back, the test's
    // action has to change it, as the mock leaves it as passed.
    MOCK_METHOD(int, DrawText, (const std::wstring&, CRect&, unsigned), (override));
    // Layout that depends on text width needs an action here that returns a size.
    MOCK_METHOD(CSize, GetTextExtent, (const std::wstring&), (override));
    MOCK_METHOD(void, DrawImage, (const Image&, const CRect&, const CRect&, int), (override));
    MOCK_METHOD(void, SetFont, (const Font&), (override));
    MOCK_METHOD(Font, GetFont, (), (const, override));
    MOCK_METHOD(void, SetTextColor, (COLORREF), (override));
    MOCK_METHOD(void, SetBkColor, (COLORREF), (override));
    MOCK_METHOD(void, SetBkMode, (BkMode), (override));
    MOCK_METHOD(void, IntersectClipRect, (const CRect&), (override));
    MOCK_METHOD(CRect, GetClipBox, (), (const, override));
    // Save and Restore keep no state in the mock, so a test that cares about their pairing has to
    // expect both.
    MOCK_METHOD(void, Save, (), (override));
    MOCK_METHOD(void, Restore, (), (override));
};
