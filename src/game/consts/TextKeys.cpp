/*
 * Turns a key template into a finished catalogue key by plain text substitution on a private copy.
 * The pairs are worked through in the caller's order: each one looks for its placeholder, passes
 * over matches that touch text put in by earlier pairs, replaces the first one left, and then
 * records where its own value sits. Those recorded ranges are the only state carried from one pair
 * to the next, so they have to be moved whenever a replacement changes the length of the text
 * before them. A pair that finds nothing to replace is skipped without any error.
 */
#include "consts/TextKeys.hpp"

#include <cstddef>
#include <vector>

namespace bramble {

// Filling "ITEM_%type_%groupItem_%id" with %type = "hat", %groupItem = "2" and %id = "7" goes
// through "ITEM_hat_%groupItem_%id" and "ITEM_hat_2_%id" to "ITEM_hat_2_7". A placeholder with no
// pair stays in the returned key, and an empty list returns the template unchanged. Matching is by
// plain substring with no end marker, so "%type" would also match the start of "%typeAnimal"; the
// caller has to pass the placeholder exactly as the template spells it. Listing the same
// placeholder twice fills its first two occurrences, one per pair.
std::string TextKeys::fill(std::string_view keyTemplate,
                           std::initializer_list<std::pair<std::string_view, std::string_view>> values)
{
    // An owned copy is edited, so the views passed in keep pointing at unchanged text even when a
    // value is itself a view into the template.
    std::string result(keyTemplate);
    // Where inserted values sit in the result; a placeholder may not match into them.
    struct Span {
        // Index of the first inserted character, counted in the current result and not in the
        // original template.
        std::size_t begin;
        // Index one past the last inserted character. An empty value gives end equal to begin, and
        // that span still marks the spot where a placeholder was removed.
        std::size_t end;
    };
    // The spans stand in the order of the pairs, not by position in the text, which is why the
    // loops below go through the whole list.
    std::vector<Span> inserted;
    // Each pair adds at most one span, so this one reservation covers the whole run.
    inserted.reserve(values.size());

    // The order of the pairs can matter: an earlier pair claims its text first, and what it
    // inserts is closed to the later ones.
    for (const auto& [placeholder, value] : values) {
        // An empty search string matches at every position, so without this skip the value would
        // be inserted at the front of the text although no placeholder was there.
        if (placeholder.empty())
            continue;
        // The search starts from the beginning for every pair, so pairs may come in a different
        // order from the placeholders in the template.
        std::size_t pos = result.find(placeholder);
        // Steps from match to match until one lies wholly in template text or none is left. With
        // %type = "%id" and then %id = "7", the item template first becomes
        // "ITEM_%id_%groupItem_%id"; the match at 5 lies in the inserted span 5 to 8 and is passed
        // over, the one at 20 is taken, and the result is "ITEM_%id_%groupItem_7".
        while (pos != std::string::npos) {
            // Reset for each candidate, since a rejected match says nothing about the next one.
            bool overlaps = false;
            for (const Span& span : inserted) {
                // Half-open ranges intersect when each starts before the other ends. A match that
                // merely touches a span, starting at its end or ending at its begin, is still
                // accepted, as in two placeholders standing side by side. For an empty span the
                // test is true only when the match reaches across that point, which stops template
                // text from the two sides of a removed placeholder from being read as a new one.
                if (pos < span.end && pos + placeholder.size() > span.begin) {
                    // One intersecting span is enough to reject the candidate, so the remaining
                    // spans need no look.
                    overlaps = true;
                    break;
                }
            }
            // Leaves pos on the accepted match; the other way out of the loop is with pos at npos.
            if (!overlaps)
                break;
            // Advances by one character and not by the placeholder's length, because a valid match
            // may begin inside the rejected one. It also guarantees progress, so the loop ends.
            pos = result.find(placeholder, pos + 1);
        }
        // The placeholder is absent or occurs only in inserted text. The pair is dropped here,
        // before npos could reach the replace call as a position.
        if (pos == std::string::npos)
            continue;

        // The value may be shorter, longer or empty. From here on, everything after the match has
        // moved by the difference between the two lengths, and the stored spans are out of date
        // until the loop below has run.
        result.replace(pos, placeholder.size(), value);
        // Because the match overlaps no span, each span lies either wholly before it and stays
        // put, or wholly after it and has to move.
        for (Span& span : inserted) {
            // The comparison uses the placeholder's length because the stored spans still hold
            // positions from before the replacement.
            if (span.begin >= pos + placeholder.size()) {
                // Subtracting first cannot wrap below zero, as the condition above ensures begin
                // is at least the placeholder's length; adding the value's length last also covers
                // values shorter than the placeholder. If %id is filled first with "7", its span
                // is 22 to 23; filling %type at 5 with "hat" then moves it to 22 - 5 + 3 = 20, and
                // its end to 21.
                span.begin = span.begin - placeholder.size() + value.size();
                // The end moves by the same amount as begin, so the span keeps its length.
                span.end = span.end - placeholder.size() + value.size();
            }
        }
        // Recorded in positions valid after the replacement, with the value's length and not the
        // placeholder's, so it covers exactly the text that later pairs must leave alone.
        inserted.push_back({pos, pos + value.size()});
    }
    // The text is returned whether or not every pair found its place, so a caller that needs a
    // complete key has to supply a pair for each placeholder in the template.
    return result;
}

} // namespace bramble
