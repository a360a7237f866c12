#pragma once

#include <string>

#include "core/Singleton.h"

// Owner of the analytics layer's start-up and of the remote configuration, with typed getters by key and
// default: every getter answers the coded default until the remote fetch is done, and on any error.
class GameService : public Singleton<GameService> {
public:
    static SingletonAttribute Attribute() { return {"GameService", true}; }
    static constexpr const char* kTypeName = "GameService";

    bool FirebaseInitialized = false;
    bool IsGetConfigDone = false;

    bool GetBoolValue(const std::string& keyValue, bool valueDefault) const;
    long GetLongValue(const std::string& keyValue, long valueDefault) const;
    double GetDoubleValue(const std::string& keyValue, double valueDefault) const;
    std::string GetStringValue(const std::string& keyValue, const std::string& valueDefault) const;
};
