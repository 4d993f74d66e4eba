/*
 * Joins file and reason into the what() text before moving both strings into the members.
 */
#include "common/picture_error.h"

namespace korvane {

PictureError::PictureError(std::string file, std::string reason)
    : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)) {}

}  // namespace korvane
