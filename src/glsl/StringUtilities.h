// Small string helpers kept beside the formatter.
#pragma once

#include <string>
#include <vector>

namespace shaderengine {

// The items from startIndex on, joined by ','; empty when startIndex is
// negative or not below the number of items.
std::string JoinFromIndex(int startIndex, const std::vector<std::string>& items);

// The web address that begins at the first "http" of the text and runs to the
// next blank (or the end); empty when that text is no "http://" or
// "https://" address, or when there is no "http" at all.
std::string ExtractUrl(const std::string& text);

}  // namespace shaderengine
