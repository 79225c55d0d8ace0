#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// The text of the key in the device language's table ("Localized_ja" on a Japanese device,
// "Localized_en" on any other), or the key itself when the table lacks it. The table is
// loaded on the first lookup, and again on later ones while it is still empty; its texts
// stay valid for the life of the process. The comment is ignored.
const char* LocalizedString(const char* key, const char* comment);

// Empties the table so that the next lookup loads it afresh. For tests that switch the
// language or the text files; the game never calls it.
void LocalizedStringResetForTesting();

// The entries of a text table file's content, key → text, as the first lookup reads them.
std::map<std::string, std::string, std::less<>> LocalizedStringReadTable(std::string_view content);
