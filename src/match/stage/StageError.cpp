/*
 * Builds the one-line text of a refusal, leaving out the field and cell parts that are not set.
 */
#include "match/stage/StageError.h"

std::string StageError::Message() const {
    std::string out = "stage " + (stage > 0 ? std::to_string(stage) : std::string("?"));
    if (!field.empty())
        out += ", field \"" + field + "\"";
    if (cell >= 0)
        out += ", cell (" + std::to_string(X()) + ", " + std::to_string(Y()) + ")";
    return out + ": " + problem;
}
