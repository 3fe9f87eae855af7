#pragma once
// Preview pictures of the built art: one contact sheet per atlas at @2x, with every frame cut
// from the atlas image by its description and named, and a composed 1024x768 play field.
#include <string>

#include "ArtManifest.h"

namespace artpack {

// Writes contact-<atlas id>.png for every atlas and playfield.png into outDir; the play field
// shows the level of that number (from 1) of the built level file.
void writePreviews(const ArtManifest& manifest, const std::string& resourceRoot, const std::string& outDir,
                   int level = 1);

}  // namespace artpack
