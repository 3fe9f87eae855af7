// bwsynth: renders a sound recipe (text) into a WAV file.
//   bwsynth <recipe.txt> <out.wav>
#include <fstream>
#include <iostream>
#include <sstream>

#include "Recipe.h"
#include "Render.h"
#include "WavFile.h"

// Loads the whole recipe, then parses, renders and writes it in one chain; exits with 2 for wrong
// usage and 1 when a step fails.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bwsynth <recipe> <out.wav>\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "bwsynth: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream text;
  text << in.rdbuf();
  try {
    const synth::Recipe recipe = synth::parseRecipe(text.str(), argv[1]);
    // Rendering finishes before writeWav touches the disk, so a recipe that throws leaves an
    // existing output as it was.
    synth::writeWav(synth::render(recipe), argv[2]);
  } catch (const std::exception& e) {
    std::cerr << "bwsynth: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
