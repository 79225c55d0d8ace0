/*
 * Wraps a std::string in an engine object and reads numbers and booleans from it. The number
 * readers take a leading number, ignore what follows it and give 0 when there is none.
 */
#include "engine/base/String.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

String* String::create(std::string value) {
    auto* string = new String();
    string->value_ = std::move(value);
    return finishCreate(string, true);
}

String* String::createWithFormat(const char* format, ...) {
    va_list args;
    va_start(args, format);
    // Measuring uses up a va_list, so the second vsnprintf needs one of its own.
    va_list copy;
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A formatting error gives a negative length and ends up as an empty string.
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0)
        std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return create(std::move(text));
}

String* String::createWithData(const unsigned char* data, size_t length) {
    return create(std::string(reinterpret_cast<const char*>(data), length));
}

int String::intValue() const {
    return std::atoi(value_.c_str());
}

int64_t String::int64Value() const {
    return std::strtoll(value_.c_str(), nullptr, 10);
}

float String::floatValue() const {
    return std::strtof(value_.c_str(), nullptr);
}

double String::doubleValue() const {
    return std::strtod(value_.c_str(), nullptr);
}

// The first character decides for words such as "true" and "Yes"; otherwise the text must start
// with a non-zero number, so "2" is true and "off" is false.
bool String::boolValue() const {
    if (value_.empty())
        return false;
    char first = value_[0];
    if (first == 't' || first == 'T' || first == 'y' || first == 'Y')
        return true;
    return intValue() != 0;
}

}  // namespace engine
