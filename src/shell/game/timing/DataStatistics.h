#pragma once

#include <deque>
#include <numeric>

/// A running average over the last few values.
class DataStatistics {
public:
    explicit DataStatistics(int queueLength) : queueLength(queueLength) {}

    void Append(float value) {
        if (!values.empty() && int(values.size()) >= queueLength) values.pop_front();
        values.push_back(value);
    }
    void Clear() { values.clear(); }
    /// 0 while there are no values.
    float Average() const {
        return values.empty() ? 0.f : std::accumulate(values.begin(), values.end(), 0.f) / float(values.size());
    }

private:
    int queueLength;
    std::deque<float> values;
};
