/*
 * Builds the text that the library's exceptions report: a message with optional function and line
 * tags, and for result errors the code's name followed by its number in parentheses.
 */
#include "AAX_Exception.h"

#include "AAX_Errors.h"

#include <utility>

namespace AAX
{
namespace Exception
{
namespace
{
std::string composeWhatText (const std::string& message, const std::string& function, const std::string& line)
{
    std::string whatText = message;

    if (!function.empty())
        whatText += " func:" + function;

    if (!line.empty())
        whatText += " line:" + line;

    return whatText;
}
} // namespace

// Members initialize in declaration order, so whatText reads the moved-in message, function and
// line correctly only while they are declared before it; "boom", "f", "12" gives "boom func:f
// line:12".
Any::Any (std::string messageText, std::string functionName, std::string lineText)
    : message (std::move (messageText)), function (std::move (functionName)), line (std::move (lineText)),
      whatText (composeWhatText (message, function, line))
{
}

ResultError::ResultError (AAX_Result resultCode)
    : Any (std::string (ResultCodeName (resultCode)) + " (" + ResultCodeNumberText (resultCode) + ")"),
      result (resultCode)
{
}
} // namespace Exception
} // namespace AAX
