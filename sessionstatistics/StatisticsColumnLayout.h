#pragma once
#include <memory>
#include <vector>

class StyleBase;

// The column widths of the statistics tables: measured from sample texts in
// the lists' fonts and the header texts, then balanced so that the four top
// tables and the summary table are equally wide.
class StatisticsColumnLayout {
public:
    std::vector<int> top;       // six columns
    std::vector<int> summary;   // seven columns
    int tableWidth = 0;

    // In the lists' fonts no higher than `cap` pixels (0: as the style has them).
    static StatisticsColumnLayout Measure(const std::shared_ptr<StyleBase>& style, int cap = 0);
    // Spreads the difference of the totals over the narrower set's columns.
    static StatisticsColumnLayout Balance(std::vector<double> top, std::vector<double> summary);
};
