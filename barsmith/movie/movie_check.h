// Checked conditions of the movie writer and builders. A condition that fails is reported with
// its expression text, exactly as given, and the build goes on.
#pragma once

bool MovieCheck(bool ok, const char* expr);

#define MOVIE_CHECK(text, cond) MovieCheck(static_cast<bool>(cond), text)
