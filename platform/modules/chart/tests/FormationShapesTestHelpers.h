/*
 * Gives the shape tests short ways to make a drawing, build its primitives and pick out the parts
 * to compare. Make and At set up the input, Build runs the level shapes into a fresh vector, and
 * Lines and Texts filter that vector. Lines returns copies in sorted order, while Texts returns
 * pointers in drawing order.
 */
#pragma once
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationLevelShapes.h"
#include "platform/modules/chart/testing/LinearFormationFrame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

// Lets failed comparisons print a point as (x, y).
inline std::ostream& operator<<(std::ostream& out, const CPoint& p)
{
    return out << '(' << p.x << ", " << p.y << ')';
}

// A point at a record position of LinearFormationFrame.
inline FormationPoint At(double record, double value)
{
    return FormationPoint{LinearFormationFrame::TimeOf(record), value};
}

// The number of points is not checked against the kind, so a test can also make an incomplete
// drawing.
inline std::shared_ptr<Formation> Make(FormationType type, std::initializer_list<FormationPoint> points)
{
    auto formation = Formation::Create(type);
    formation->Points().assign(points);
    return formation;
}

inline std::vector<FormationPrimitive> Build(const Formation& formation, const FormationFrame& frame)
{
    std::vector<FormationPrimitive> out;
    FormationLevelShapes::Build(formation, frame, out);
    return out;
}

using LineEnds = std::pair<CPoint, CPoint>;

// The two-point lines drawn with the base pen or with the extension pen,
// sorted so tests compare them as sets.
inline std::vector<LineEnds> Lines(const std::vector<FormationPrimitive>& out, bool extension)
{
    std::vector<LineEnds> lines;
    // Polylines with more than two points, such as arcs, are left out.
    for (const auto& piece : out)
        if (piece.kind == FormationPrimitive::Kind::Polyline && piece.extension == extension && piece.points.size() == 2)
            lines.emplace_back(piece.points.front(), piece.points.back());
    // Orders by the first end's x, then its y, then the second end, so expected lists must be
    // written in that order and not in level order.
    std::sort(lines.begin(), lines.end(), [](const LineEnds& a, const LineEnds& b) {
        return std::tie(a.first.x, a.first.y, a.second.x, a.second.y) <
               std::tie(b.first.x, b.first.y, b.second.x, b.second.y);
    });
    return lines;
}

// The pointers refer into `out`, which must outlive them and stay unchanged, so don't keep the
// result of a call on a temporary.
inline std::vector<const FormationPrimitive*> Texts(const std::vector<FormationPrimitive>& out)
{
    std::vector<const FormationPrimitive*> texts;
    for (const auto& piece : out)
        if (piece.kind == FormationPrimitive::Kind::Text)
            texts.push_back(&piece);
    return texts;
}
