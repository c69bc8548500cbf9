#pragma once
#include <ostream>
#include <string>

namespace game {

/// Prints the profile stored in `dataDir` as one JSON object {"store": path, "values": {key:
/// value}} on `out` (integers and floats as numbers, texts as strings). Opens the store read-only,
/// so a bad file is reported and left as it is. Returns 0, or 1 with a message on `err`.
int PrintProfile(const std::string& dataDir, std::ostream& out, std::ostream& err);
/// The same on standard output and standard error.
int PrintProfile(const std::string& dataDir);

/// Loads the catalogue from the content root (without touching any profile) and prints a summary
/// JSON: counts of maps (and easy maps), styles, skins, weapons by origin and by kind, outfit
/// pieces by type, and which curves are present. When a profile exists in `dataDir`, also the
/// number of weapons it owns. Returns 0, or 1 with the content error on `err`.
int PrintCatalogue(const std::string& dataDir, std::ostream& out, std::ostream& err);
int PrintCatalogue(const std::string& dataDir);

}  // namespace game
