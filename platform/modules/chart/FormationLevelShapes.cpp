/*
 * Chooses the builder for a drawing's kind and lets it append pieces to the caller's list through
 * a canvas. Handles and Build both ask BuilderOf, so they agree on which kinds are covered.
 */
#include "platform/modules/chart/FormationLevelShapes.h"

#include "platform/modules/chart/FiboShapes.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationShapeCanvas.h"
#include "platform/modules/chart/GannShapes.h"
#include "platform/modules/chart/LineToolShapes.h"
#include "platform/modules/chart/RegressionChannelShape.h"

namespace {

using Builder = void (*)(const Formation&, FormationShapeCanvas&);

// A null result marks a kind that is not built here.
Builder BuilderOf(int type)
{
    switch (type) {
    case AndrewsPitchfork: return &LineToolShapes::Pitchfork;
    case Fan: return &LineToolShapes::Fan;
    case CycleLines: return &LineToolShapes::CycleLines;
    case GannLine: return &GannShapes::Line;
    case GannGrid: return &GannShapes::Grid;
    case GannFan: return &GannShapes::Fan;
    case FiboRetracement: return &FiboShapes::Retracement;
    case FiboFan: return &FiboShapes::Fan;
    case FiboArcs: return &FiboShapes::Arcs;
    case FiboProjection: return &FiboShapes::Projection;
    case FiboTimeRange: return &FiboShapes::TimeRange;
    case FiboTimeZones: return &FiboShapes::TimeZones;
    case RegressionChannel: return &RegressionChannelShape::Build;
    default: return nullptr;
    }
}

} // namespace

bool FormationLevelShapes::Handles(int type)
{
    return BuilderOf(type) != nullptr;
}

void FormationLevelShapes::Build(const Formation& formation, const FormationFrame& frame,
                                 std::vector<FormationPrimitive>& out)
{
    const Builder build = BuilderOf(formation.Type());
    // Builders index the points unchecked, so a drawing with too few, such as one just created,
    // adds nothing.
    if (!build || formation.Points().size() < static_cast<std::size_t>(PointCount(formation.Type())))
        return;
    FormationShapeCanvas canvas(frame, out);
    if (canvas.HasArea())
        build(formation, canvas);
}

int FormationLevelShapes::PointCount(int type)
{
    // Any other kind, handled or not, counts as two. A new kind of three points must be added
    // here, or its builder could read past the end.
    return type == AndrewsPitchfork || type == FiboProjection ? 3 : 2;
}
