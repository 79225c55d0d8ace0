/*
 * Returns the first line of an existing secret file, or makes a secret and stores it, so later
 * starts get the same one.
 */
#include "SecretFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <stdexcept>

#include "Identifiers.h"

namespace devserver {

std::string readOrCreateSecret(const std::string& path, std::size_t length) {
    std::ifstream in(path);
    if (in) {
        std::string secret;
        std::getline(in, secret);
        if (secret.empty())
            throw std::runtime_error(path + " is empty");
        return secret;
    }
    std::string secret = newSecret(length);
    // O_EXCL makes this fail if the file exists after all, for instance when it could not be read
    // above, so a secret is never overwritten. Mode 0600 applies from the moment of creation.
    int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    std::string line = secret + "\n";
    bool written = descriptor >= 0 && ::write(descriptor, line.data(), line.size()) ==
                                          static_cast<ssize_t>(line.size());
    if (descriptor >= 0)
        ::close(descriptor);
    if (!written)
        throw std::runtime_error("cannot write " + path);
    return secret;
}

}  // namespace devserver
