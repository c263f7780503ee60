/*
 * Constructs a series description from its parts; the label is taken by value and moved in.
 */
#include "platform/core/DSProp.h"

DSProp::DSProp(int seriesId, std::wstring label, int precision, int aggregationType,
               int minimalPrecision)
    : m_seriesId(seriesId),
      m_label(std::move(label)),
      m_precision(precision),
      m_aggregationType(aggregationType),
      m_minimalPrecision(minimalPrecision)
{
}
