// The sound manifest: the length of every sound file the assets hold.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace engine {

class PlistValue;

/// Sound file names and their lengths in seconds.
class SoundManifest {
public:
    /// The manifest's file name inside the asset folder.
    static constexpr const char* kFileName = "SoundLengths.plist";

    /// Adds or replaces one sound; the length is in seconds and must be positive.
    void set(const std::string& file, double seconds);
    /// The sound's length in seconds; none when the manifest does not list it.
    std::optional<double> lengthOf(const std::string& file) const;
    std::size_t size() const { return lengths_.size(); }

    /// Reads the manifest from its property-list form; none, with the reason in `error`, when the
    /// value is not a manifest.
    static std::optional<SoundManifest> fromPropertyList(const PlistValue& root, std::string& error);

private:
    std::map<std::string, double, std::less<>> lengths_;
};

}  // namespace engine
