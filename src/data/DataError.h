#pragma once

#include <stdexcept>

// A level database failure: the package could not be deployed, the working copy could not be
// opened with the key, or a statement failed. The message names the file or the statement.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};
