#include "tools/sfxgen/Normaliser.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <vector>

namespace sfxgen {

namespace {

constexpr double kBlockSeconds = 0.05;
constexpr double kGateDb = -20.0;
constexpr double kLookAheadSeconds = 0.0015;
constexpr double kReleaseSeconds = 0.06;
constexpr int kPasses = 12;
// Leaves room for the rounding to 16 bits, so the written file keeps the ceiling too.
constexpr double kCeilingMargin = 0.9995;

double ToDb(double linear) {
    return linear > 0.0 ? 20.0 * std::log10(linear) : -std::numeric_limits<double>::infinity();
}
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

void Scale(AudioBuffer& buffer, double gain) {
    for (std::vector<float>& samples : buffer.channels) {
        for (float& s : samples) s = static_cast<float>(s * gain);
    }
}

} // namespace

Normaliser::Normaliser(double peakDb) : peakDb(std::min(peakDb, 0.0)) {}

double Normaliser::MeasureRmsDb(const AudioBuffer& buffer) {
    const std::size_t frames = buffer.Frames();
    if (frames == 0 || buffer.channels.empty()) return ToDb(0.0);
    const auto block = std::max<std::size_t>(1, static_cast<std::size_t>(kBlockSeconds * buffer.sampleRate));
    std::vector<double> blockPower;
    for (std::size_t from = 0; from < frames; from += block) {
        const std::size_t to = std::min(frames, from + block);
        double sum = 0.0;
        for (const std::vector<float>& samples : buffer.channels) {
            for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
        }
        blockPower.push_back(sum / static_cast<double>((to - from) * buffer.channels.size()));
    }
    const double loudest = *std::max_element(blockPower.begin(), blockPower.end());
    if (loudest <= 0.0) return ToDb(0.0);
    const double gate = loudest * std::pow(10.0, kGateDb / 10.0);
    double sum = 0.0;
    int counted = 0;
    for (double p : blockPower) {
        if (p >= gate) {
            sum += p;
            ++counted;
        }
    }
    return 10.0 * std::log10(sum / counted);
}

double Normaliser::PeakDb(const AudioBuffer& buffer) {
    double peak = 0.0;
    for (const std::vector<float>& samples : buffer.channels) {
        for (float s : samples) peak = std::max(peak, static_cast<double>(std::fabs(s)));
    }
    return ToDb(peak);
}

void Normaliser::Limit(AudioBuffer& buffer, double ceiling) const {
    const std::size_t frames = buffer.Frames();
    const auto window =
        std::max<std::size_t>(1, static_cast<std::size_t>(kLookAheadSeconds * buffer.sampleRate));
    const double recovery = 1.0 - std::exp(-1.0 / (kReleaseSeconds * buffer.sampleRate));

    // Gain each frame needs on its own, linked across channels so the stereo image stays put; the
    // frames past the end need nothing but still carry the hold of the last real ones.
    std::vector<double> needed(frames + window, 1.0);
    for (const std::vector<float>& samples : buffer.channels) {
        for (std::size_t i = 0; i < frames; ++i) {
            const double a = std::fabs(samples[i]);
            if (a > ceiling) needed[i] = std::min(needed[i], ceiling / a);
        }
    }
    // Hold the lowest need over the look-ahead window, recover slowly after it, then smooth with a
    // window-long average: every frame in the average is at most the need of the frame it covers.
    std::vector<double> held(frames + window, 1.0);
    std::deque<std::size_t> minima;
    double released = 1.0;
    for (std::size_t i = 0; i < held.size(); ++i) {
        while (!minima.empty() && needed[minima.back()] >= needed[i]) minima.pop_back();
        minima.push_back(i);
        if (minima.front() + window <= i) minima.pop_front();
        released = std::min(needed[minima.front()], released + (1.0 - released) * recovery);
        held[i] = released;
    }
    double sum = 0.0;
    for (std::size_t i = 0; i < window; ++i) sum += held[i];
    for (std::size_t i = 0; i < frames; ++i) {
        const double gain = sum / static_cast<double>(window);
        for (std::vector<float>& samples : buffer.channels)
            samples[i] = static_cast<float>(samples[i] * gain);
        sum += held[i + window] - held[i];
    }
}

LoudnessReport Normaliser::Normalise(AudioBuffer& buffer, double targetRmsDb) const {
    LoudnessReport report;
    report.rmsDbBefore = MeasureRmsDb(buffer);
    if (!std::isfinite(report.rmsDbBefore)) {
        report.rmsDb = report.rmsDbBefore;
        report.peakDb = PeakDb(buffer);
        return report;
    }
    const double ceiling = FromDb(peakDb) * kCeilingMargin;
    report.gainDb = targetRmsDb - report.rmsDbBefore;
    Scale(buffer, FromDb(report.gainDb));
    // Limiting lowers the RMS a little, so lift again and re-limit until both hold.
    for (int pass = 0; pass < kPasses && FromDb(PeakDb(buffer)) > ceiling; ++pass) {
        report.limited = true;
        Limit(buffer, ceiling);
        const double shortfall = targetRmsDb - MeasureRmsDb(buffer);
        if (shortfall < 0.01) break;
        Scale(buffer, FromDb(shortfall));
    }
    const double peak = FromDb(PeakDb(buffer));
    if (peak > ceiling) Scale(buffer, ceiling / peak);
    report.rmsDb = MeasureRmsDb(buffer);
    report.peakDb = PeakDb(buffer);
    return report;
}

} // namespace sfxgen
