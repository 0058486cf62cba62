#pragma once

#include "Workloads/SurgeNote.h"

#include <string>
#include <vector>

namespace aerlo::testing {

// A finished jump from 5 W that runs at `level` for its early readings and its first `high` minutes, then at
// `after`; it ends `lasted` s after the 20-s mark.
inline SurgeNote surgeNote(Date date, double level, std::string process = "clang", double after = -1,
                           double lasted = 900, int high = 16) {
    SurgeNote note;
    note.date = date;
    note.startProcesses = {{process, 4}};
    note.processes = {{process, 4}};
    note.before = 5;
    note.sustainedBefore = 6;
    note.early.assign(19, level);
    for (int m = 0; m < 16; ++m) note.minutes.push_back(m < high || after < 0 ? level : after);
    note.lasted = lasted;
    note.temperatures.emplace();
    return note;
}

// `count` notes, one every `spacing` s from `start`, at the levels `level(i)`.
template <class Level>
std::vector<SurgeNote> surgeNotes(int count, Date start, double spacing, Level level) {
    std::vector<SurgeNote> notes;
    for (int i = 0; i < count; ++i) notes.push_back(surgeNote(start.addingSeconds(spacing * i), level(i)));
    return notes;
}

} // namespace aerlo::testing
