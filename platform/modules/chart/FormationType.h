#pragma once

// The kinds of drawings ("formacje") a chart holds; 0 is no tool (plain
// selection and editing). The values are the ones the ribbon passes and
// stored drawings keep: never renumber them.
enum FormationType : int {
    NoFormation = 0,
    Segment = 2,             // "Linia": between two points
    Ray = 3,                 // "Półprosta": from the first point on
    StraightLine = 4,        // "Prosta": through both points, both ways
    VerticalLine = 5,
    HorizontalLine = 6,
    AngleLine = 7,           // "Pod kątem": a ray at a set angle
    ParallelChannel = 8,
    AndrewsPitchfork = 9,
    Fan = 14,
    Triangle = 15,
    Ellipse = 16,
    Rectangle = 17,
    CycleLines = 18,
    GannLine = 19,
    GannGrid = 20,
    GannFan = 21,
    FiboRetracement = 22,
    FiboFan = 23,
    FiboArcs = 24,
    FiboProjection = 25,
    FiboTimeRange = 26,
    FiboTimeZones = 27,
    Symbol = 28,
    RegressionChannel = 29,
    TextLabel = 30,
    Eraser = 32,
};

// The parameters of a drawing the ribbon reads and writes
// (`ActiveObjectsContainer::GetActiveFormationParameter`).
namespace FormationParam {
enum Type : int {
    Name = 0,                 // text
    ExtendBefore = 1,         // boolean: the line goes on before its first point
    ExtendAfter = 2,          // boolean: ... and beyond its last point
    ShowLabel = 3,            // boolean
    Angle = 4,                // number, degrees
    ShowDescriptions = 5,     // boolean: percent, range, fan and arc descriptions
    ShowValues = 6,           // boolean: values of Fibonacci levels
    FiboLevels = 8,           // nested FiboFormationParamValue
    TimeZoneMultiplier = 9,   // number
    GannLevels = 10,          // nested GannFanFormationLevelsParam
    ShowGannDescriptions = 11,// boolean
    GannIncrement = 12,       // number: value per time unit
    RegressionKind = 14,      // unsigned: 0 Raff, 1 standard deviation, 2 mean deviation
    RegressionDeviation = 15, // number: deviation multiplier
    RegressionPrice = 16,     // unsigned: 0 open, 1 close, 2 high, 3 low
    OhlcAvailable = 17,       // boolean, read only: prices other than the close exist
    ShowLineValue = 18,       // boolean: the value of a horizontal or vertical line
    ShowConnector = 19,       // boolean: the pitchfork's connector to its label
    CycleLength = 20,         // unsigned: records
    Fill = 21,                // boolean: fill the shape
};
}

// How the points of a new drawing are placed.
struct ICoordinatesConverter {
    enum DrawingMode : int {
        Free = 0,       // where the mouse is
        Snapping = 1,   // on the series when the mouse is near it
        Automatic = 2,  // always on the record under the mouse
    };
};
