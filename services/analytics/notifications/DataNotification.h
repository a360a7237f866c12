#pragma once

#include <map>
#include <string>
#include <vector>

namespace Pelican::Notifications {

enum class TypeNoti : int { None = 0, Spin = 1, Open_App = 2 };

// The titles and bodies of one kind of the simple scheduler; one of each is picked at random.
struct DataNoti {
    std::vector<std::string> ListTitles;
    std::vector<std::string> ListContents;
};

// The texts of the simple scheduler by kind.
struct DataNotification {
    std::map<TypeNoti, DataNoti> DictDataNoti;

    // The texts the app ships with.
    static const DataNotification& Default();
};

}  // namespace Pelican::Notifications
