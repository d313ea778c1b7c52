// Reading skeleton data from its property-list form.
#include "engine/SkeletonData.h"

#include "engine/PlistValue.h"

namespace engine {
namespace {

// Reads the array `key` of the root and calls `each(entry, where)` for every dictionary in it.
template <class Each>
bool forEachEntry(const PlistValue& root, const char* key, std::string& error, Each each) {
    // An absent key and a value of another type both end in the null check below, so one message
    // covers them. An empty array passes with no call to `each`.
    const PlistValue* value = root.find(key);
    const PlistArray* array = value != nullptr ? value->asArray() : nullptr;
    if (array == nullptr) {
        error = std::string("\"") + key + "\" is missing or not an array";
        return false;
    }
    for (std::size_t i = 0; i < array->size(); ++i) {
        // The index counts from 0, so the third bone is reported as "bones 2".
        const std::string where = std::string(key) + " " + std::to_string(i);
        if ((*array)[i].asDict() == nullptr) {
            error = where + " is not a dictionary";
            return false;
        }
        // The first failing entry ends the walk. Nothing is added to `error` here, so `each` must
        // have filled it before returning false.
        if (!each((*array)[i], where)) return false;
    }
    return true;
}

// An empty text is refused like a missing one, so names read through here have at least one
// character. `out` is written only on success.
bool readText(const PlistValue& entry, const char* key, const std::string& where, std::string& out,
              std::string& error) {
    const PlistValue* value = entry.find(key);
    if (value == nullptr || value->asString() == nullptr || value->asString()->empty()) {
        error = where + ": \"" + key + "\" is missing or not a text";
        return false;
    }
    out = *value->asString();
    return true;
}

// An absent key counts as success and leaves `out` alone, so the caller must put the default there
// first. Only a value that is present but unusable fails.
bool readNumber(const PlistValue& entry, const char* key, const std::string& where, float& out, std::string& error) {
    const PlistValue* value = entry.find(key);
    if (value == nullptr) return true;  // keeps the default
    const std::optional<float> number = value->asFloat();
    if (!number) {
        error = where + ": \"" + key + "\" is not a number that a float holds";
        return false;
    }
    out = *number;
    return true;
}

// Linear search by exact name, giving the first match. The -1 for "not found" is the value
// BoneData::parent uses for the root, so callers must check the result before storing it as a real
// link.
template <class T>
int indexOf(const std::vector<T>& items, const std::string& name) {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i].name == name) return static_cast<int>(i);
    return -1;
}

// Takes the item by value and moves it in only after the name check, so a duplicate leaves the
// list as it was. This is what lets a name stand for a single index.
template <class T>
bool addUnique(std::vector<T>& items, T item, const std::string& where, std::string& error) {
    if (indexOf(items, item.name) >= 0) {
        error = where + ": \"" + item.name + "\" is given twice";
        return false;
    }
    items.push_back(std::move(item));
    return true;
}

}  // namespace

// The pointer goes into the `animations` vector, so it holds only while this object lives and that
// vector is not changed.
const AnimationData* SkeletonData::findAnimation(const std::string& name) const {
    const int i = indexOf(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

// Bones are read before slots, because a slot's bone name is turned into an index by searching the
// finished bone list. The first error ends the reading and drops the partly filled data.
std::optional<SkeletonData> SkeletonData::fromPropertyList(const PlistValue& root, std::string& error) {
    if (root.asDict() == nullptr) {
        error = "the root is not a dictionary";
        return std::nullopt;
    }
    SkeletonData data;
    const bool bones = forEachEntry(root, "bones", error, [&](const PlistValue& entry, const std::string& where) {
        BoneData bone;
        if (!readText(entry, "name", where, bone.name, error)) return false;
        if (entry.find("parent") != nullptr) {
            std::string parent;
            if (!readText(entry, "parent", where, parent, error)) return false;
            // The bone being read is not in the list yet, so a bone that names itself or a later
            // one gets -1 and is refused. Every stored parent index is therefore smaller than the
            // bone's own, which rules out cycles.
            bone.parent = indexOf(data.bones, parent);
            if (bone.parent < 0) {
                error = where + ": the parent \"" + parent + "\" is not a bone listed before it";
                return false;
            }
        } else if (!data.bones.empty()) {
            error = where + ": only the first bone may have no parent";
            return false;
        }
        // The chain stops at the first failure, and addUnique has to stay last: it moves `bone`
        // away, and the reads before it still write into that object.
        return readNumber(entry, "x", where, bone.x, error) && readNumber(entry, "y", where, bone.y, error) &&
               readNumber(entry, "rotation", where, bone.rotation, error) &&
               readNumber(entry, "scaleX", where, bone.scaleX, error) &&
               readNumber(entry, "scaleY", where, bone.scaleY, error) &&
               addUnique(data.bones, std::move(bone), where, error);
    });
    if (!bones) return std::nullopt;
    // forEachEntry accepts an empty array, so this check is what guarantees a root bone. Empty
    // slot and animation lists are allowed.
    if (data.bones.empty()) {
        error = "there is no bone";
        return std::nullopt;
    }

    const bool slots = forEachEntry(root, "slots", error, [&](const PlistValue& entry, const std::string& where) {
        SlotData slot;
        std::string bone;
        if (!readText(entry, "name", where, slot.name, error) || !readText(entry, "bone", where, bone, error))
            return false;
        slot.bone = indexOf(data.bones, bone);
        if (slot.bone < 0) {
            error = where + ": the bone \"" + bone + "\" does not exist";
            return false;
        }
        if (const PlistValue* colour = entry.find("colour")) {
            const PlistArray* parts = colour->asArray();
            bool good = parts != nullptr && parts->size() == 4;
            // `good` is tested before each access, so the array is not touched when it is absent
            // or has the wrong size. A NaN fails the range comparison too. Parts stored before a
            // bad one do no harm, since the slot is then dropped.
            for (std::size_t i = 0; good && i < 4; ++i) {
                const std::optional<double> part = (*parts)[i].asNumber();
                good = part && *part >= 0 && *part <= 1;
                if (good) slot.colour[i] = static_cast<float>(*part);
            }
            if (!good) {
                error = where + ": \"colour\" is not four numbers from 0 to 1";
                return false;
            }
        }
        return addUnique(data.slots, std::move(slot), where, error);
    });
    if (!slots) return std::nullopt;

    const bool animations =
        forEachEntry(root, "animations", error, [&](const PlistValue& entry, const std::string& where) {
            AnimationData animation;
            if (!readText(entry, "name", where, animation.name, error)) return false;
            // The negative start value replaces the member's default of 0 so that an absent key
            // can be told from a given 0. With no "duration" it stays at -1 and is refused below,
            // while 0 passes.
            animation.duration = -1.0f;
            if (!readNumber(entry, "duration", where, animation.duration, error)) return false;
            if (animation.duration < 0) {
                error = where + ": \"duration\" is missing or negative";
                return false;
            }
            return addUnique(data.animations, std::move(animation), where, error);
        });
    if (!animations) return std::nullopt;
    return data;
}

}  // namespace engine
