#include "platform/modules/chart/FormationLevelShapes.h"

#include "platform/modules/chart/Formation.h"

bool FormationLevelShapes::Handles(int type)
{
    switch (type) {
    case AndrewsPitchfork: case Fan: case CycleLines: case GannLine: case GannGrid: case GannFan:
    case FiboRetracement: case FiboFan: case FiboArcs: case FiboProjection: case FiboTimeRange:
    case FiboTimeZones: case RegressionChannel:
        return true;
    default:
        return false;
    }
}

void FormationLevelShapes::Build(const Formation&, const FormationFrame&, std::vector<FormationPrimitive>&) {}

int FormationLevelShapes::PointCount(int type)
{
    return type == AndrewsPitchfork || type == FiboProjection ? 3 : 2;
}
