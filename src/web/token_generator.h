#pragma once
// The token generator stands with the records, so the local service hashes with it too.
#include "records/web/token_generator.h"
