/*
 * Turns the XML of a skeleton document into a SkeletonData and looks up its items by name. parse()
 * makes an XML document of the text and hands it to fromXml(), which gives it to a fresh
 * SkeletonReader. The reader fills one SkeletonData in three steps, bones, slots and animations;
 * slots find their bones by index, so the bones must be complete first. Faulty items are dropped
 * or take a default with a warning, while going over a cap ends the whole read with a failure. The
 * result is handed out, as const, after all three steps have succeeded, so a caller gets no
 * half-filled skeleton.
 */
#include "platform/skeleton/SkeletonData.hpp"

#include "platform/core/Logger.hpp"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

namespace platform::skeleton {

namespace {

// The document's angles are in degrees, BoneTransform's in radians: multiply to read one, divide
// to go back.
constexpr double kDegrees = std::numbers::pi / 180.0;
// One broken file should not flood the log.
constexpr int kMaxWarnings = 30;
constexpr std::size_t kMaxNameInMessage = 64;

// Cuts long names so that a message stays readable: a name of 70 bytes gives its first 64 and
// three dots, one of exactly 64 stays whole.
std::string quoted(std::string_view text)
{
    std::string out = "'";
    if (text.size() > kMaxNameInMessage) {
        out.append(text.substr(0, kMaxNameInMessage));
        out += "...";
    } else {
        out.append(text);
    }
    out += "'";
    return out;
}

} // namespace

// Reads one document into a SkeletonData; faults in items become capped warnings.
class SkeletonReader {
public:
    Result<std::shared_ptr<const SkeletonData>> read(const xml::XmlDocument& document);

private:
    void warn(const std::string& text);
    void finishWarnings();
    double number(const xml::XmlNode& node, std::string_view attribute, double fallback,
                  const std::string& where);
    double nonNegative(const xml::XmlNode& node, std::string_view attribute, double fallback,
                       const std::string& where);
    int integer(const xml::XmlNode& node, std::string_view attribute, int fallback, int min, int max,
                const std::string& where);
    BoneTransform transform(const xml::XmlNode& node, const BoneTransform& defaults,
                            const std::string& where);

    Status readBones(const xml::XmlNode& armature);
    Status readSlots(const xml::XmlNode& armature);
    Status readAnimations(const xml::XmlNode& armature);
    Status readAnimation(const xml::XmlNode& node, AnimationData& out);

    // Null until read() has found the one armature element; a successful read moves it out to the
    // caller.
    std::shared_ptr<SkeletonData> _data;
    // Set once the armature's name is known, before the steps that can warn.
    std::string _prefix;
    // Counts the warnings held back as well as those logged; finishWarnings() needs the
    // difference.
    int _warnings = 0;
    // Runs on through all animations of the document, so the cap is on their sum and not on each
    // one.
    std::size_t _keyFrames = 0;
};

void SkeletonReader::warn(const std::string& text)
{
    // Counted before the test: with 35 faults the first 30 are logged, and finishWarnings()
    // reports the other 5.
    if (++_warnings <= kMaxWarnings)
        logWarning(_prefix + text);
}

void SkeletonReader::finishWarnings()
{
    if (_warnings > kMaxWarnings)
        logWarning(_prefix + std::to_string(_warnings - kMaxWarnings) + " more faults not shown");
}

// An absent attribute gives the fallback silently; one that is present but unusable gives it with
// a warning. The fallback itself is not checked.
double SkeletonReader::number(const xml::XmlNode& node, std::string_view attribute, double fallback,
                              const std::string& where)
{
    if (!node.hasAttribute(attribute))
        return fallback;
    const double v = node.attributeNumber(attribute);
    // Turns away infinities along with NaN, since either would spread through every transform
    // computed from it.
    if (!std::isfinite(v)) {
        warn(where + ": " + std::string(attribute) + " is not a number");
        return fallback;
    }
    return v;
}

double SkeletonReader::nonNegative(const xml::XmlNode& node, std::string_view attribute, double fallback,
                                   const std::string& where)
{
    const double v = number(node, attribute, fallback, where);
    if (v < 0) {
        warn(where + ": " + std::string(attribute) + " is negative");
        return fallback;
    }
    return v;
}

// The fallback need not lie within min and max, so a caller can pass a value outside them to
// recognise a missing or refused attribute.
int SkeletonReader::integer(const xml::XmlNode& node, std::string_view attribute, int fallback, int min,
                            int max, const std::string& where)
{
    if (!node.hasAttribute(attribute))
        return fallback;
    const double v = node.attributeNumber(attribute);
    // The range is tested on the double, before the cast, because converting a double that does
    // not fit an int is undefined. From -1 to 2, the value 2 passes while 1.5 and 3 are refused.
    if (!std::isfinite(v) || v != std::floor(v) || v < min || v > max) {
        warn(where + ": " + std::string(attribute) + " is not a whole number from " + std::to_string(min) +
             " to " + std::to_string(max));
        return fallback;
    }
    return static_cast<int>(v);
}

// Attributes are taken one by one: a bad x falls back to the default x and leaves the others as
// read. With {} as defaults, a node without attributes gives no shift, no turn and scale 1.
BoneTransform SkeletonReader::transform(const xml::XmlNode& node, const BoneTransform& defaults,
                                        const std::string& where)
{
    BoneTransform t;
    t.x = number(node, "x", defaults.x, where);
    t.y = number(node, "y", defaults.y, where);
    // The default goes to degrees first because the multiplication at the end applies to it as
    // well as to the attribute. A rotation of 90 becomes about 1.5708.
    t.rotation = number(node, "rotation", defaults.rotation / kDegrees, where) * kDegrees;
    t.scaleX = number(node, "scaleX", defaults.scaleX, where);
    t.scaleY = number(node, "scaleY", defaults.scaleY, where);
    return t;
}

Result<std::shared_ptr<const SkeletonData>> SkeletonReader::read(const xml::XmlDocument& document)
{
    using R = Result<std::shared_ptr<const SkeletonData>>;
    // The test for an empty document comes first, so root() is not asked of one.
    if (document.empty() || document.root().name() != "skeleton")
        return R::failure("Skeleton: the document's root is not a skeleton element");
    const auto armatures = document.root().children("armature");
    if (armatures.size() != 1)
        return R::failure("Skeleton: expected one armature element, found " +
                          std::to_string(armatures.size()));
    const xml::XmlNode& armature = armatures.front();
    _data = std::make_shared<SkeletonData>();
    _data->_name = armature.attribute("name");
    if (_data->_name.empty())
        return R::failure("Skeleton: the armature has no name");
    _prefix = "Skeleton " + quoted(_data->_name) + ": ";

    // The order matters: readSlots() looks its bones up in the list readBones() has filled. The
    // first step to fail ends the read.
    for (Status (SkeletonReader::*step)(const xml::XmlNode&) :
         {&SkeletonReader::readBones, &SkeletonReader::readSlots, &SkeletonReader::readAnimations}) {
        Status status = (this->*step)(armature);
        if (!status) {
            // The held-back warnings are summed up on failure too, since they may help to explain
            // it.
            finishWarnings();
            return R::failure(_prefix + status.error());
        }
    }
    finishWarnings();
    return std::shared_ptr<const SkeletonData>(std::move(_data));
}

// Works in three passes: collect the named bones, judge each by its chain of parents, then store
// the good ones parents first. The document may list a child before its parent.
Status SkeletonReader::readBones(const xml::XmlNode& armature)
{
    // The cap is on the elements found, including those that would be skipped below.
    const auto nodes = armature.children("bone");
    if (nodes.size() > SkeletonData::kMaxBones)
        return Status::failure(std::to_string(nodes.size()) + " bones, more than " +
                               std::to_string(SkeletonData::kMaxBones));

    struct Raw {
        BoneData data;
        // Kept as a name, because the parent may come later in the document and has no index yet.
        std::string parent;
    };
    std::vector<Raw> raw;
    // Gives positions in raw, which are not the final ones in the skeleton.
    std::map<std::string, int, std::less<>> byName;
    for (const xml::XmlNode& node : nodes) {
        Raw r;
        r.data.name = node.attribute("name");
        if (r.data.name.empty()) {
            warn("a bone without a name is skipped");
            continue;
        }
        const std::string where = "bone " + quoted(r.data.name);
        if (byName.count(r.data.name)) {
            warn(where + " is listed twice; the second is skipped");
            continue;
        }
        r.parent = node.attribute("parent");
        r.data.length = number(node, "length", 0, where);
        r.data.rest = transform(node, {}, where);
        // Must come before the push: the size of raw is still the index this bone is about to get.
        byName.emplace(r.data.name, static_cast<int>(raw.size()));
        raw.push_back(std::move(r));
    }

    // Each bone's chain up to a root: a missing parent or a cycle spoils the whole chain below it.
    enum State { Unknown, OnPath, Good, Bad };
    // OnPath marks the bones of the walk under way, so meeting one again means a cycle. Each walk
    // settles its whole path as Good or Bad, and later walks stop there instead of climbing the
    // chain again.
    std::vector<State> state(raw.size(), Unknown);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::vector<int> path;
        int j = static_cast<int>(i);
        State result = Good;
        // Bones from here on in the path carry their own warning (the fault, or the cycle).
        std::size_t quietFrom = SIZE_MAX;
        // Climbs until it meets a settled bone, a bone of this same walk, a root or a missing
        // parent. If the starting bone is already settled, the path stays empty and nothing is
        // warned about twice.
        while (true) {
            const State seen = state[static_cast<std::size_t>(j)];
            if (seen == Good || seen == Bad) {
                // quietFrom stays at its maximum here, so if the verdict is Bad, every bone on the
                // new path gets its own warning.
                result = seen;
                break;
            }
            if (seen == OnPath) {
                warn("bone " + quoted(raw[static_cast<std::size_t>(j)].data.name) +
                     " is its own ancestor; the bones of its parent cycle are skipped");
                result = Bad;
                // With A under B, B under C and C under B, the walk from A has the path A, B, C
                // and meets B again at position 1. A is then reported as skipped with its parent,
                // while B and C are covered by the cycle's warning.
                quietFrom = static_cast<std::size_t>(std::find(path.begin(), path.end(), j) - path.begin());
                break;
            }
            state[static_cast<std::size_t>(j)] = OnPath;
            path.push_back(j);
            const std::string& parent = raw[static_cast<std::size_t>(j)].parent;
            if (parent.empty())
                break;
            const auto found = byName.find(parent);
            if (found == byName.end()) {
                warn("bone " + quoted(raw[static_cast<std::size_t>(j)].data.name) + ": its parent " +
                     quoted(parent) + " does not exist; it is skipped");
                result = Bad;
                // The last bone on the path is the one whose parent is missing, and it has just
                // been reported.
                quietFrom = path.size() - 1;
                break;
            }
            j = found->second;
        }
        for (std::size_t k = 0; k < path.size(); ++k) {
            if (result == Bad && k < quietFrom)
                warn("bone " + quoted(raw[static_cast<std::size_t>(path[k])].data.name) +
                     " is skipped with its parent");
            // One verdict fits the whole path, since all its bones lead to the same end.
            state[static_cast<std::size_t>(path[k])] = result;
        }
    }

    // Parents first: each good bone after its chain of ancestors.
    std::vector<int> finalIndex(raw.size(), -1);
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (state[i] != Good || finalIndex[i] >= 0)
            continue;
        std::vector<int> chain;
        // Climbs to a root or to a bone already stored. The lookup of the parent cannot miss and
        // the loop must end, because a Good bone has a chain without gaps or cycles.
        for (int j = static_cast<int>(i); j >= 0 && finalIndex[static_cast<std::size_t>(j)] < 0;) {
            chain.push_back(j);
            const std::string& parent = raw[static_cast<std::size_t>(j)].parent;
            j = parent.empty() ? -1 : byName.find(parent)->second;
        }
        // Goes backwards so that a parent has its final index before its child asks for it. For
        // hand under arm under body, the chain is hand, arm, body; body is stored at 0, arm at 1
        // with parent 0, hand at 2 with parent 1.
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            Raw& r = raw[static_cast<std::size_t>(*it)];
            r.data.parent =
                r.parent.empty() ? -1 : finalIndex[static_cast<std::size_t>(byName.find(r.parent)->second)];
            finalIndex[static_cast<std::size_t>(*it)] = static_cast<int>(_data->_bones.size());
            _data->_bones.push_back(r.data);
        }
    }
    return {};
}

// Takes at most one slot for each bone and for each name; the first acceptable one in the document
// wins.
Status SkeletonReader::readSlots(const xml::XmlNode& armature)
{
    const auto nodes = armature.children("slot");
    if (nodes.size() > SkeletonData::kMaxSlots)
        return Status::failure(std::to_string(nodes.size()) + " slots, more than " +
                               std::to_string(SkeletonData::kMaxSlots));
    std::set<std::string, std::less<>> names;
    std::vector<bool> boneTaken(_data->_bones.size(), false);
    for (const xml::XmlNode& node : nodes) {
        SlotData slot;
        const std::string bone = node.attribute("bone");
        // Without a name attribute the slot is called after its bone.
        slot.name = node.hasAttribute("name") ? node.attribute("name") : bone;
        if (slot.name.empty()) {
            warn("a slot without a name or bone is skipped");
            continue;
        }
        const std::string where = "slot " + quoted(slot.name);
        // Bones without a name were skipped, so an empty bone name finds nothing here and the slot
        // is dropped below.
        slot.bone = _data->boneIndex(bone);
        if (slot.bone < 0) {
            warn(where + ": its bone " + quoted(bone) + " does not exist; it is skipped");
            continue;
        }
        if (names.count(slot.name)) {
            warn(where + " is listed twice; the second is skipped");
            continue;
        }
        if (boneTaken[static_cast<std::size_t>(slot.bone)]) {
            warn(where + ": bone " + quoted(bone) + " already has a slot; it is skipped");
            continue;
        }
        const auto displays = node.children("display");
        if (displays.size() > SkeletonData::kMaxDisplaysPerSlot)
            return Status::failure(where + " has " + std::to_string(displays.size()) +
                                   " pictures, more than " +
                                   std::to_string(SkeletonData::kMaxDisplaysPerSlot));
        for (const xml::XmlNode& d : displays) {
            DisplayData display;
            display.image = d.attribute("image");
            // The picture is kept in spite of the warning: displayIndex counts pictures by
            // position, and dropping one would shift those after it.
            if (display.image.empty())
                warn(where + ": a picture without an image shows nothing");
            display.pivotX = number(d, "pivotX", 0, where);
            display.pivotY = number(d, "pivotY", 0, where);
            slot.displays.push_back(std::move(display));
        }
        slot.z = integer(node, "z", 0, INT_MIN, INT_MAX, where);
        // The default is the first picture, or none for a slot without pictures. Three pictures
        // allow -1 to 2 with 0 as default; no pictures allow -1 alone.
        const int last = static_cast<int>(slot.displays.size()) - 1;
        slot.displayIndex = integer(node, "displayIndex", last >= 0 ? 0 : -1, -1, last, where);
        // Recorded once the slot is accepted, so a slot skipped above blocks neither its name nor
        // its bone for a later one.
        names.insert(slot.name);
        boneTaken[static_cast<std::size_t>(slot.bone)] = true;
        _data->_slots.push_back(std::move(slot));
    }
    // Stable, so slots of equal z keep the document's order. Slot indices follow this order, not
    // the document's.
    std::stable_sort(_data->_slots.begin(), _data->_slots.end(),
                     [](const SlotData& a, const SlotData& b) { return a.z < b.z; });
    return {};
}

Status SkeletonReader::readAnimations(const xml::XmlNode& armature)
{
    const auto nodes = armature.children("animation");
    if (nodes.size() > SkeletonData::kMaxAnimations)
        return Status::failure(std::to_string(nodes.size()) + " animations, more than " +
                               std::to_string(SkeletonData::kMaxAnimations));
    std::set<std::string, std::less<>> names;
    for (const xml::XmlNode& node : nodes) {
        AnimationData animation;
        animation.name = node.attribute("name");
        if (animation.name.empty()) {
            warn("an animation without a name is skipped");
            continue;
        }
        if (names.count(animation.name)) {
            warn("animation " + quoted(animation.name) + " is listed twice; the second is skipped");
            continue;
        }
        // This fails when the document has too many key frames, which ends the whole read; lesser
        // faults are settled inside.
        Status status = readAnimation(node, animation);
        if (!status)
            return status;
        names.insert(animation.name);
        _data->_animations.push_back(std::move(animation));
    }
    return {};
}

// Reads the bone timelines and the slot timelines, settles the duration, then trims and sorts the
// frames against it. Timelines keep the name of their bone or slot, which is not looked up in the
// skeleton here.
Status SkeletonReader::readAnimation(const xml::XmlNode& node, AnimationData& out)
{
    const std::string where = "animation " + quoted(out.name);
    out.loopCount = integer(node, "loop", 1, 0, INT_MAX, where);
    out.fadeIn = nonNegative(node, "fadeIn", 0, where);
    double duration = nonNegative(node, "duration", -1, where);

    // Called before a timeline's frames are read, so a document over the cap stops before they are
    // stored. Frames skipped later for a fault are counted too.
    auto countFrames = [&](std::size_t n) {
        _keyFrames += n;
        return _keyFrames <= SkeletonData::kMaxKeyFrames;
    };
    auto frameTime = [&](const xml::XmlNode& frame, const std::string& timeline, double& time) {
        // NAN stands in for a missing time, so that missing, unreadable and negative times are all
        // refused by the one test below.
        time = frame.hasAttribute("time") ? frame.attributeNumber("time") : NAN;
        if (!std::isfinite(time) || time < 0) {
            warn(timeline + ": a key frame without a valid time is skipped");
            return false;
        }
        return true;
    };
    const auto tooMany = [&] {
        return Status::failure("more than " + std::to_string(SkeletonData::kMaxKeyFrames) + " key frames");
    };

    std::set<std::string, std::less<>> seen;
    for (const xml::XmlNode& t : node.children("bone")) {
        BoneTimeline timeline;
        timeline.bone = t.attribute("name");
        const std::string tw = where + ", bone " + quoted(timeline.bone);
        if (timeline.bone.empty() || seen.count(timeline.bone)) {
            warn(tw + ": a timeline without a name or for a bone already animated is skipped");
            continue;
        }
        const auto frames = t.children("frame");
        if (!countFrames(frames.size()))
            return tooMany();
        for (const xml::XmlNode& f : frames) {
            BoneFrame frame;
            if (!frameTime(f, tw, frame.time))
                continue;
            // Attributes left out mean no change to the rest pose: offset 0, rotation 0, scale 1.
            frame.offset = transform(f, {}, tw);
            if (f.hasAttribute("ease")) {
                const std::string ease = f.attribute("ease");
                if (display::Transitions::exists(ease))
                    frame.ease = display::Transitions::get(ease);
                else
                    warn(tw + ": easing " + quoted(ease) + " does not exist; linear is used");
            }
            timeline.frames.push_back(frame);
        }
        // Recorded even if no frame was usable, so a second timeline for the same bone is still
        // skipped.
        seen.insert(timeline.bone);
        if (!timeline.frames.empty())
            out.bones.push_back(std::move(timeline));
    }
    // Bones and slots have separate names: a slot may be animated under the same name as a bone.
    seen.clear();
    for (const xml::XmlNode& t : node.children("slot")) {
        SlotTimeline timeline;
        timeline.slot = t.attribute("name");
        const std::string tw = where + ", slot " + quoted(timeline.slot);
        if (timeline.slot.empty() || seen.count(timeline.slot)) {
            warn(tw + ": a timeline without a name or for a slot already animated is skipped");
            continue;
        }
        const auto frames = t.children("frame");
        if (!countFrames(frames.size()))
            return tooMany();
        for (const xml::XmlNode& f : frames) {
            SlotFrame frame;
            if (!frameTime(f, tw, frame.time))
                continue;
            if (!f.hasAttribute("display")) {
                warn(tw + ": a key frame without a display is skipped");
                continue;
            }
            frame.display = integer(f, "display", INT_MIN, -1, INT_MAX, tw);
            // INT_MIN is below the accepted range, so it can mean nothing but a refused value,
            // which integer() has already warned about.
            if (frame.display == INT_MIN)
                continue;
            timeline.frames.push_back(frame);
        }
        seen.insert(timeline.slot);
        if (!timeline.frames.empty())
            out.slots.push_back(std::move(timeline));
    }

    // Without a duration the animation lasts until its last key frame.
    if (duration < 0) {
        // The frames are not sorted yet, so all of them are looked at and not just the last of
        // each timeline. An animation without frames gets a duration of 0.
        duration = 0;
        for (const auto& tl : out.bones)
            for (const auto& f : tl.frames)
                duration = std::max(duration, f.time);
        for (const auto& tl : out.slots)
            for (const auto& f : tl.frames)
                duration = std::max(duration, f.time);
    }
    out.duration = duration;
    // Generic because bone and slot frames are different types that share a time. The duration
    // must be final before this runs.
    auto trim = [&](auto& timelines, const char* kind) {
        for (auto it = timelines.begin(); it != timelines.end();) {
            auto& frames = it->frames;
            const auto before = frames.size();
            // A frame exactly at the duration stays. With a duration of 1, frames at 1.5, 0 and 1
            // end up as 0 and 1, with one warning for the timeline.
            std::erase_if(frames, [&](const auto& f) { return f.time > duration; });
            if (frames.size() != before)
                warn(where + ": key frames after its duration are skipped");
            // Stable, so frames with the same time keep the document's order.
            std::stable_sort(frames.begin(), frames.end(),
                             [](const auto& a, const auto& b) { return a.time < b.time; });
            if (frames.empty()) {
                warn(where + ": a " + kind + " timeline with no key frame left is skipped");
                // erase() returns the next timeline, so the iterator moves on by itself only when
                // nothing is erased.
                it = timelines.erase(it);
            } else {
                ++it;
            }
        }
    };
    trim(out.bones, "bone");
    trim(out.slots, "slot");
    return {};
}

Result<std::shared_ptr<const SkeletonData>> SkeletonData::fromXml(const xml::XmlDocument& document)
{
    // A new reader for each document, since its counts of warnings and key frames are not reset by
    // read().
    return SkeletonReader().read(document);
}

Result<std::shared_ptr<const SkeletonData>> SkeletonData::parse(std::string_view text)
{
    auto document = xml::XmlDocument::parse(text);
    if (!document)
        return Result<std::shared_ptr<const SkeletonData>>::failure("Skeleton: " + document.error());
    return fromXml(document.value());
}

// A plain search from the front; the reader keeps names unique, so at most one bone can match.
int SkeletonData::boneIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < _bones.size(); ++i)
        if (_bones[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The index is the slot's place in draw order, after the sort by z.
int SkeletonData::slotIndex(std::string_view name) const
{
    for (std::size_t i = 0; i < _slots.size(); ++i)
        if (_slots[i].name == name)
            return static_cast<int>(i);
    return -1;
}

// The pointer leads into this object's own list, so the caller must keep the SkeletonData alive
// while using it.
const AnimationData* SkeletonData::getAnimation(std::string_view name) const
{
    for (const AnimationData& a : _animations)
        if (a.name == name)
            return &a;
    return nullptr;
}

const DisplayData* SkeletonData::findDisplay(std::string_view image) const
{
    // Slots are searched in draw order, so when several show the same image, the pivot found is
    // that of the bottom one. The pointer lives as long as this object.
    for (const SlotData& slot : _slots)
        for (const DisplayData& d : slot.displays)
            if (d.image == image)
                return &d;
    return nullptr;
}

} // namespace platform::skeleton
