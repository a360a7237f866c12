/*
 * Keeps running totals in the preference store and computes averages from them on request. The
 * object holds no data itself: the Increase methods read a total, add to it and write it back, and
 * the ratio methods divide freshly read totals, so a result reflects whatever was stored last.
 */
#include "services/analytics/runtime/tracking/levels/LevelMetricsController.h"

#include "engine/storage/PreferenceStore.h"
#include "services/analytics/runtime/RuntimePlatform.h"

namespace Corvid::Analytics::Runtime::Tracking::Levels {
namespace {

// A total that was never written reads as 0, so no setup step is needed.
int Int(const char* key) {
    return RuntimePlatform::Prefs().GetInt(key, 0);
}
void SetInt(const char* key, int value) {
    RuntimePlatform::Prefs().SetInt(key, value);
}
float Float(const char* key) {
    return RuntimePlatform::Prefs().GetFloat(key, 0.0f);
}
void SetFloat(const char* key, float value) {
    RuntimePlatform::Prefs().SetFloat(key, value);
}

// The zero check keeps infinity and NaN from a division by zero out of the results.
float Ratio(float a, float b) {
    return b == 0.0f ? 0.0f : a / b;
}

}  // namespace

int LevelMetricsController::TotalStart() {
    return Int(MainTotalStart);
}
void LevelMetricsController::SetTotalStart(int value) {
    SetInt(MainTotalStart, value);
}
int LevelMetricsController::TotalWin() {
    return Int(MainTotalWin);
}
void LevelMetricsController::SetTotalWin(int value) {
    SetInt(MainTotalWin, value);
}
float LevelMetricsController::TotalLevelSeconds() {
    return Float(MainTotalLevelSeconds);
}
void LevelMetricsController::SetTotalLevelSeconds(float value) {
    SetFloat(MainTotalLevelSeconds, value);
}
int LevelMetricsController::TotalItems() {
    return Int(MainTotalItems);
}
void LevelMetricsController::SetTotalItems(int value) {
    SetInt(MainTotalItems, value);
}
int LevelMetricsController::TotalSessions() {
    return Int(MainTotalSessions);
}
void LevelMetricsController::SetTotalSessions(int value) {
    SetInt(MainTotalSessions, value);
}
float LevelMetricsController::TotalSessionSeconds() {
    return Float(MainTotalSessionSeconds);
}
void LevelMetricsController::SetTotalSessionSeconds(float value) {
    SetFloat(MainTotalSessionSeconds, value);
}
float LevelMetricsController::TotalIAP() {
    return Float(TOTAL_IAP_VALUE);
}
void LevelMetricsController::SetTotalIAP(float value) {
    SetFloat(TOTAL_IAP_VALUE, value);
}

float LevelMetricsController::GetWinRate() const {
    // Both counts become floats before the division: 3 wins in 4 starts give 0.75, where integers
    // would give 0.
    return Ratio(static_cast<float>(TotalWin()), static_cast<float>(TotalStart()));
}

// Time is spread over starts, not wins: 300 seconds over 4 starts give 75, however many were won.
float LevelMetricsController::GetAverageLevelDuration() const {
    return Ratio(TotalLevelSeconds(), static_cast<float>(TotalStart()));
}

float LevelMetricsController::GetItemUsageRatio() const {
    return Ratio(static_cast<float>(TotalItems()), static_cast<float>(TotalStart()));
}

float LevelMetricsController::GetAverageSessionLength() const {
    return Ratio(TotalSessionSeconds(), static_cast<float>(TotalSessions()));
}

// The caller supplies the days; 0 days yields 0 through Ratio.
float LevelMetricsController::GetSessionPerDay(int days) const {
    return Ratio(static_cast<float>(TotalSessions()), static_cast<float>(days));
}

// Leaves the session count alone; GetAverageSessionLength needs IncreaseSession to have counted
// the session as well.
void LevelMetricsController::IncreaseSessionDuration(engine::TimeSpan span) {
    SetTotalSessionSeconds(TotalSessionSeconds() + static_cast<float>(span.TotalSeconds()));
}

}  // namespace Corvid::Analytics::Runtime::Tracking::Levels
