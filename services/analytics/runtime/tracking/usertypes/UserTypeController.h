#pragma once

#include <string>

namespace Corvid::Analytics::Runtime::Tracking::UserTypes {

// The stored user type ("user_type", default "default").
class UserTypeController {
public:
    static constexpr const char* USER_TYPE_KEY = "user_type";

    std::string GetUserType() const { return UserType(); }
    static std::string UserType();
};

}  // namespace Corvid::Analytics::Runtime::Tracking::UserTypes
