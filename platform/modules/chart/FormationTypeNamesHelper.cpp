/*
 * Gives each drawable kind its fixed display name through one switch, and an empty string for
 * other values, which the loader of stored drawings also uses to refuse a kind.
 */
#include "platform/modules/chart/FormationTypeNamesHelper.h"

std::wstring FormationTypeNamesHelper::FormationTypeName(FormationType type)
{
    switch (type) {
    case Segment: return L"Linia";
    case Ray: return L"Półprosta";
    case StraightLine: return L"Prosta";
    case VerticalLine: return L"Linia pionowa";
    case HorizontalLine: return L"Linia pozioma";
    case AngleLine: return L"Linia pod kątem";
    case ParallelChannel: return L"Kanał równoległy";
    case AndrewsPitchfork: return L"Andrew's pitchfork";
    case Fan: return L"Wachlarz";
    case Triangle: return L"Trójkąt";
    case Ellipse: return L"Elipsa";
    case Rectangle: return L"Prostokąt";
    case CycleLines: return L"Linie cyklu";
    case GannLine: return L"Linia Ganna";
    case GannGrid: return L"Siatka Ganna";
    case GannFan: return L"Wachlarz Ganna";
    case FiboRetracement: return L"Zniesienia Fibonacciego";
    case FiboFan: return L"Wachlarz Fibonacciego";
    case FiboArcs: return L"Łuki Fibonacciego";
    case FiboProjection: return L"Projekcja Fibonacciego";
    case FiboTimeRange: return L"Zasięg czasowy Fibonacciego";
    case FiboTimeZones: return L"Strefy czasowe Fibonacciego";
    case Symbol: return L"Symbol";
    case RegressionChannel: return L"Kanał regresji";
    case TextLabel: return L"Etykieta tekstowa";
    // NoFormation, Eraser and numbers outside the enum, such as 10, land here. A new kind needs
    // its own case, or LoadFormation in FormationsSerializer.cpp drops its stored drawings as
    // unknown.
    default: return {};
    }
}
