#include "services/analytics/GameService.h"

bool GameService::GetBoolValue(const std::string&, bool valueDefault) const { return valueDefault; }
long GameService::GetLongValue(const std::string&, long valueDefault) const { return valueDefault; }
double GameService::GetDoubleValue(const std::string&, double valueDefault) const { return valueDefault; }
std::string GameService::GetStringValue(const std::string&, const std::string& valueDefault) const {
    return valueDefault;
}
