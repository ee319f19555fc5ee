/*
 * Reserves room for the whole list once, then gives each element its own shared VOFriend, which
 * setObject fills before the pointer is stored.
 */
#include "utils/convert/arrayToVectorVOFriend.hpp"

namespace bramble {

std::vector<std::shared_ptr<VOFriend>> arrayToVectorVOFriend(const platform::Value& list)
{
    std::vector<std::shared_ptr<VOFriend>> friends;
    friends.reserve(list.items().size());
    for (const platform::Value& element : list.items()) {
        auto one = std::make_shared<VOFriend>();
        one->setObject(element);
        friends.push_back(std::move(one));
    }
    return friends;
}

} // namespace bramble
