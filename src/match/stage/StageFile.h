#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "match/stage/ConveyerBeltInfo.h"
#include "match/stage/Stage.h"
#include "match/stage/StageError.h"

// The stage file: one JSON object keyed by the field names of Stage in declaration order,
// enumerations as member names. Missing keys and null keep the field's default; keys that name no
// field are ignored. Reading also checks the stage (StageCheck), so a record that comes out is safe
// to lay onto the board.
class StageFile {
  public:
    struct Result {
        std::optional<Stage> stage;
        StageError error;  // set when there is no stage; empty problem: the resource is missing
        bool ok() const { return stage.has_value(); }
        bool missing() const { return !stage && error.empty(); }
    };

    // `stageNumber` only names the stage in errors (0: unknown). Enumerations may also be given as
    // their numbers; writing always uses names.
    static Result Parse(std::string_view text, int stageNumber);
    static std::string Write(const Stage& stage);

    // The packed resource "Data/Stage/<stageNumber>".
    static Result Load(int stageNumber);

    // The addData text of a belt cell. On failure `field` gets the member at fault ("" for the
    // text as a whole) and `problem` what is wrong.
    static std::optional<ConveyerBeltInfo> ParseBeltInfo(std::string_view text, std::string& field,
                                                         std::string& problem);
    static std::string WriteBeltInfo(const ConveyerBeltInfo& info);
};

// For DataManager's record loaders (LoadStage<Stage>, SaveStage): the same reading, checks and
// writing; a refused stage throws std::invalid_argument with the error message. Keys of a
// nlohmann::json object are sorted, so StageFile::Write is the writer that keeps the file's order.
void from_json(const nlohmann::json& j, Stage& stage);
void to_json(nlohmann::json& j, const Stage& stage);
