// A picture of the host's frame window.
#pragma once

#include <string>

class TForm;

// Lets the windows settle (layout, deferred builds, the first refresh), then
// saves the frame as a PNG. False, with the reason on stderr, when it could
// not be saved.
bool SaveFrameScreenshot(const TForm& frame, const std::string& path);
