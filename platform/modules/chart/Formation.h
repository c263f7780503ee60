#pragma once
#include "platform/modules/chart/FormationType.h"
#include "platform/util/SimpleValue.h"

#include <map>
#include <memory>
#include <vector>

// A point of a drawing in the chart's data: a time (milliseconds since the
// epoch, exchange time; it may fall between records or past the last one)
// and a value on the pane's value axis.
struct FormationPoint {
    double time = 0.0;
    double value = 0.0;
    bool operator==(const FormationPoint&) const = default;
};

// One drawing on a chart: its kind, the points the user placed, its
// parameters (FormationParam) and its named style (0: the default).
class Formation {
public:
    // A drawing of that kind with every parameter its kind uses set to its
    // default, the name being the kind's name; no points yet.
    static std::shared_ptr<Formation> Create(FormationType type);

    FormationType Type() const { return m_type; }
    std::vector<FormationPoint>& Points() { return m_points; }
    const std::vector<FormationPoint>& Points() const { return m_points; }

    bool HasParameter(FormationParam::Type param) const { return m_params.count(param) != 0; }
    // An empty value for a parameter the kind does not have; a level list
    // comes as a copy the caller may change.
    SimpleValue GetParameter(FormationParam::Type param) const;
    // False (nothing changes) for a parameter the kind does not have, the
    // read-only ones and a value of the wrong kind. Level lists are copied
    // in, so the caller's container stays its own.
    bool SetParameter(FormationParam::Type param, const SimpleValue& value);
    const std::map<int, SimpleValue>& Parameters() const { return m_params; }

    int StyleId() const { return m_styleId; }
    void StyleId(int id) { m_styleId = id; }
    // The symbol a symbol drawing shows (FormationSymbolsContainer ids).
    int SymbolId() const { return m_symbolId; }
    void SymbolId(int id) { m_symbolId = id; }
    // The series the drawing belongs to (SeriesObj ids; 0 the prices).
    int BoundSeriesId() const { return m_boundSeriesId; }
    void BoundSeriesId(int id) { m_boundSeriesId = id; }
    // Set by the chart from its series: whether the regression channel may
    // be computed from other prices than the close.
    void SetOhlcAvailable(bool available);

    // The drawing's own display values over its style (parameter -> value,
    // as ChartDisplayParams numbers them for a drawing).
    std::map<int, int>& DisplayValues() { return m_displayValues; }
    const std::map<int, int>& DisplayValues() const { return m_displayValues; }

    // A copy that shares no level list with this one.
    std::shared_ptr<Formation> Clone() const;

private:
    explicit Formation(FormationType type) : m_type(type) {}

    FormationType m_type;
    std::vector<FormationPoint> m_points;
    std::map<int, SimpleValue> m_params;
    std::map<int, int> m_displayValues;
    int m_styleId = 0;
    int m_symbolId = 0;
    int m_boundSeriesId = 0;
};
