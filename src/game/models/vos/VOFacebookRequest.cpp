/*
 * Takes a graph request's path, parameters and method over by move; the method text is kept as
 * given.
 */
#include "models/vos/VOFacebookRequest.hpp"

namespace bramble {

VOFacebookRequest::VOFacebookRequest(std::optional<std::string> graphPath, platform::Value parameters,
                                     std::string httpMethod)
    : _graphPath(std::move(graphPath)), _parameters(std::move(parameters)), _httpMethod(std::move(httpMethod))
{
}

} // namespace bramble
