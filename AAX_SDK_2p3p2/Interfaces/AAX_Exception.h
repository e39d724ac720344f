#pragma once

#include "AAX.h"

#include <string>

namespace AAX
{
namespace Exception
{
// The library's exception base; deliberately not a std::exception, so a catch of those does not swallow it.
class Any
{
public:
    explicit Any (std::string message, std::string function = {}, std::string line = {});
    virtual ~Any() = default;

    const std::string& Message() const { return message; }
    const std::string& Function() const { return function; }
    const std::string& Line() const { return line; }
    // The message, then " func:" and the function, then " line:" and the line, each part only when not empty.
    const std::string& What() const { return whatText; }

private:
    std::string message;
    std::string function;
    std::string line;
    std::string whatText;
};

// A failed AAX result; its message is the code's name followed by the number, e.g. "AAX_ERROR_NULL_OBJECT (-20004)".
class ResultError : public Any
{
public:
    explicit ResultError (AAX_Result result);

    AAX_Result Result() const { return result; }

private:
    AAX_Result result;
};
} // namespace Exception
} // namespace AAX
