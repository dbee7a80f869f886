// The player's answer to the privacy-consent question, as the save holds it.
#pragma once

#include "engine/data/Record.h"

namespace Pelm::Gdpr {

struct GdprStateData {
    bool IsSelectedDone = false;  // the question has been answered
    bool IsAgree = false;
};
ISLE_RECORD(GdprStateData, IsSelectedDone, IsAgree);

}  // namespace Pelm::Gdpr
