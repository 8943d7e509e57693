#pragma once
// User input at the command line: points, distances, numbers, texts, keywords
// and entity picks. Every request prints its prompt and takes the next answer
// from the input source (a script in headless runs); no answer left counts as
// a cancel. A point, distance, number or keyword request refuses an answer of
// another kind: it says so and asks again. A pick refuses a text that names no
// entity nor point.
//
// Where a point is taken (a point, a distance from a base point, a pick), it
// may follow the nearest-point snap: "nea x,y" (the word any start of
// "nearest" of three letters or more, in any case, "_" before it allowed)
// gives the nearest point to x,y of the entities passing through the pick box
// around it that have one (nearestPoint in cad/geometry.h): the entity the
// snap picks is the nearest of them, of two as near the newer. A request for
// a number, a keyword or a text refuses a snap.
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "cad/types.h"
#include "text/str.h"

namespace lv::cad {

enum class InputStatus { Normal, None, Cancel, Error, Keyword };

// Gives the next typed answer for a prompt; nullopt when none is left.
using InputSource = std::function<std::optional<Str>(const Str& prompt)>;

// Answers queued in order: what a user would type. "*cancel*" is the Escape key,
// an empty text the Enter key.
class ScriptedAnswers {
public:
    void add(const Str& answer) { answers_.push_back(answer); }
    std::optional<Str> next();
    bool empty() const { return answers_.empty(); }
    InputSource source();

private:
    std::deque<Str> answers_;
};

class Input {
public:
    void setSource(InputSource source) { source_ = std::move(source); }
    // Told of every refused answer, with the reason shown; a batch run stops
    // its script there, and the request, asking again, finds no answer left.
    void setOnRefused(std::function<void(const Str& reason)> onRefused) { onRefused_ = std::move(onRefused); }

    // "x,y" or "x,y,z"; "@dx,dy" is relative to the base point when one is given.
    InputStatus getPoint(const Str& prompt, Point3d& pt, const Point3d* base = nullptr);
    // A number, or a point whose distance from the base point is taken.
    InputStatus getDistance(const Str& prompt, double& d, const Point3d* base = nullptr);
    InputStatus getReal(const Str& prompt, double& v);
    InputStatus getInt(const Str& prompt, int& v);
    // The whole answer; without allowSpaces only up to the first blank.
    InputStatus getString(const Str& prompt, Str& s, bool allowSpaces = true);
    // Keywords separated by blanks ("Yes No"); an answer matching the start of
    // one gives that keyword in full. Enter gives None.
    InputStatus getKeyword(const Str& prompt, const Str& keywords, Str& keyword);
    // Picks an entity: "#<handle>" or "last", each optionally followed by the
    // picked point "x,y"; or a point alone, which picks the newest entity that
    // passes within the pick distance of it; or a snap "nea x,y": the entity
    // the snap finds, and its point nearest to x,y. Error when the pick finds
    // nothing.
    InputStatus entSel(const Str& prompt, ObjectId& id, Point3d& picked);
    // The ":E" selection: one pick "x,y" (or a snap's point), and every entity
    // that is not erased passing through the pick box around it, with no
    // filter, in creation order. Error (no ids) when the box holds none or the
    // answer is no point.
    InputStatus selectAtPick(const Str& prompt, std::vector<ObjectId>& ids);

    // Keywords allowed beside a point or a number: an answer that matches one
    // gives InputStatus::Keyword and the keyword in lastKeyword().
    void setKeywords(const Str& keywords) { keywords_ = keywords; }
    const Str& lastKeyword() const { return lastKeyword_; }
    // Half the side of the pick box, in drawing units.
    void setPickDistance(double d) { pickDistance_ = d; }
    double pickDistance() const { return pickDistance_; }

private:
    std::optional<Str> ask(const Str& prompt);
    bool matchKeyword(const Str& answer, const Str& keywords, Str& keyword) const;
    // Says that the answer was not what the prompt asks for (nor an allowed keyword).
    void refuse(const Str& expected, const Str& keywords) const;
    void refuse(const Str& message) const;
    // A pick answer that names no entity nor point: refused, answers Error.
    InputStatus refusePick() const;
    // The snap at pt: of the entities passing through the pick box that have a
    // nearest point, the nearest (of two as near, the newer), and that point.
    // false when none does.
    bool snapNearest(const Point3d& pt, ObjectId& id, Point3d& nearest) const;
    // A point answer of a point or distance prompt, "x,y[,z]" (with relative,
    // also "@dx,dy[,dz]" from the base point), or the same after the snap
    // word: Normal with the point, Keyword, or Error once refused.
    InputStatus pointOrSnap(const Str& answer, const Point3d* base, bool relative, const Str& expected, Point3d& pt);
    // Where a number, a keyword or a text is asked: a snap with its point is
    // refused (true) after saying so.
    bool refusedSnap(const Str& answer) const;
    InputSource source_;
    std::function<void(const Str&)> onRefused_;
    Str keywords_;
    Str lastKeyword_;
    double pickDistance_ = 1.0;
};

// Reads "x,y[,z]"; false when the text is not a point, or a coordinate is no
// finite number.
bool parsePoint(const Str& text, Point3d& pt);

} // namespace lv::cad
