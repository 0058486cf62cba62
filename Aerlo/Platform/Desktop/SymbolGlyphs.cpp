#include "Platform/Desktop/SymbolGlyphs.h"

#include <QDebug>
#include <QHash>
#include <QSet>

namespace aerlo {
namespace {

// The same code point as the row for "questionmark.circle.fill", so the returned glyph alone does
// not tell a missing name from that symbol; isSymbolMapped does.
constexpr char32_t fallbackGlyph = 0xF2D7; // help-circle

// One row of the table. Rows are compile-time constants and are never copied into the hash, which
// holds only their addresses.
struct Entry {
    // Points to a string literal, which lives as long as the program. It is the lookup key,
    // matched whole and with case: "fan.fill" has a row of its own and is not derived from "fan".
    const char* symbol;
    char32_t glyph;
    // Last and defaulted, so that ordinary rows can leave it out. Only "fan.slash" and
    // "fan.slash.fill" set it: they share the code point 0xF210 with the plain fan and would look
    // the same without the flag.
    bool slashed = false;
};

// Symbol name → Material Design Icons code point (the icon's name in that set follows each line).
constexpr Entry entries[] = {
    {"fan", 0xF210},                                              // fan
    {"fan.fill", 0xF210},                                         // fan
    {"fan.slash", 0xF210, true},                                  // fan, slashed
    {"fan.slash.fill", 0xF210, true},                             // fan, slashed
    {"thermometer.medium", 0xF50F},                               // thermometer
    {"thermometer.low", 0xF50F},                                  // thermometer
    {"thermometer.variable", 0xF510},                             // thermometer-lines
    {"thermometer.snowflake", 0xF510},                            // thermometer-lines
    {"moon", 0xF594},                                             // weather-night (the set has no outline)
    {"moon.fill", 0xF594},                                        // weather-night
    {"moon.zzz.fill", 0xF4B2},                                    // sleep
    {"ellipsis", 0xF1D8},                                         // dots-horizontal
    {"macwindow", 0xF5AF},                                        // window-maximize
    {"gearshape", 0xF493},                                        // settings
    {"gearshape.fill", 0xF493},                                   // settings
    {"arrow.down.circle", 0xF048},                                // arrow-down-bold-circle-outline
    {"power", 0xF425},                                            // power
    {"exclamationmark.triangle", 0xF02A},                         // alert-outline
    {"exclamationmark.triangle.fill", 0xF026},                    // alert
    {"waveform", 0xF430},                                         // pulse
    {"wind", 0xF59D},                                             // weather-windy
    {"waveform.badge.exclamationmark", 0xF362},                   // message-alert
    {"waveform.badge.checkmark", 0xF14C},                         // clipboard-check
    {"waveform.badge.magnifyingglass", 0xF349},                   // magnify
    {"chevron.down", 0xF140},                                     // chevron-down
    {"chevron.right", 0xF142},                                    // chevron-right
    {"checkmark", 0xF12C},                                        // check
    {"checkmark.circle.fill", 0xF5E0},                            // check-circle
    {"seal", 0xF47A},                                             // seal
    {"checkmark.seal", 0xF565},                                   // verified
    {"checkmark.seal.fill", 0xF565},                              // verified
    {"checkmark.shield.fill", 0xF498},                            // shield
    {"stopwatch.fill", 0xF51B},                                   // timer
    {"timer", 0xF51B},                                            // timer
    {"hourglass", 0xF51F},                                        // timer-sand
    {"trash", 0xF1C0},                                            // delete
    {"trash.fill", 0xF1C0},                                       // delete
    {"mic.fill", 0xF36C},                                         // microphone
    {"xmark", 0xF156},                                            // close
    {"stethoscope", 0xF4D9},                                      // stethoscope
    {"scope", 0xF1A3},                                            // crosshairs
    {"info.circle", 0xF2FD},                                      // information-outline
    {"info.circle.fill", 0xF2FC},                                 // information
    {"questionmark.circle.fill", 0xF2D7},                         // help-circle
    {"globe", 0xF1E7},                                            // earth
    {"safari", 0xF18B},                                           // compass
    {"flame.fill", 0xF238},                                       // fire
    {"bolt.fill", 0xF241},                                        // flash
    {"chart.bar.xaxis", 0xF128},                                  // chart-bar
    {"chart.line.uptrend.xyaxis", 0xF535},                        // trending-up
    {"brain", 0xF474},                                            // school
    {"sparkles", 0xF068},                                         // auto-fix
    {"apple.intelligence", 0xF068},                               // auto-fix
    {"lightbulb.max.fill", 0xF335},                               // lightbulb
    {"arrow.clockwise", 0xF450},                                  // refresh
    {"arrow.triangle.2.circlepath", 0xF4E6},                      // sync
    {"arrow.down", 0xF045},                                       // arrow-down
    {"arrow.up.right", 0xF05C},                                   // arrow-top-right
    {"arrow.down.right", 0xF043},                                 // arrow-bottom-right
    {"repeat", 0xF456},                                           // repeat
    {"display", 0xF379},                                          // monitor
    {"snowflake", 0xF598},                                        // weather-snowy
    {"wrench.and.screwdriver.fill", 0xF5B7},                      // wrench
    {"wrench.adjustable.fill", 0xF5B7},                           // wrench
    {"wifi.exclamationmark", 0xF5AA},                             // wifi-off
    {"tray", 0xF2FB},                                             // inbox
    {"terminal.fill", 0xF18D},                                    // console
    {"speaker.wave.1.fill", 0xF57F},                              // volume-low
    {"speaker.wave.2.fill", 0xF580},                              // volume-medium
    {"speaker.wave.3.fill", 0xF57E},                              // volume-high
    {"speaker.slash.fill", 0xF581},                               // volume-off
    {"plus", 0xF415},                                             // plus
    {"plus.circle.fill", 0xF417},                                 // plus-circle
    {"nosign", 0xF0AD},                                           // block-helper
    {"menubar.rectangle", 0xF35C},                                // menu
    {"dock.rectangle", 0xF379},                                   // monitor
    {"lock.fill", 0xF33E},                                        // lock
    {"lock.shield.fill", 0xF483},                                 // security
    {"list.bullet", 0xF279},                                      // format-list-bulleted
    {"list.bullet.clipboard.fill", 0xF14E},                       // clipboard-text
    {"internaldrive", 0xF2CA},                                    // harddisk
    {"externaldrive.fill", 0xF2CA},                               // harddisk
    {"heart", 0xF2D5},                                            // heart-outline
    {"heart.fill", 0xF2D1},                                       // heart
    {"heart.text.square.fill", 0xF5F6},                           // heart-pulse
    {"hand.wave.fill", 0xF64A},                                   // human-greeting
    {"hand.raised.fill", 0xF2C7},                                 // hand-pointing-right
    {"eye.fill", 0xF208},                                         // eye
    {"doc.text", 0xF219},                                         // file-document
    {"doc.text.fill", 0xF219},                                    // file-document
    {"doc.text.magnifyingglass", 0xF21E},                         // file-find
    {"dial.medium", 0xF29A},                                      // gauge
    {"gauge.with.dots.needle.33percent", 0xF29A},                 // gauge
    {"gauge.with.dots.needle.50percent", 0xF29A},                 // gauge
    {"gauge.with.dots.needle.100percent", 0xF4C5},                // speedometer
    {"cpu", 0xF61A},                                              // chip
    {"cpu.fill", 0xF61A},                                         // chip
    {"clock.fill", 0xF150},                                       // clock
    {"clock.badge.fill", 0xF150},                                 // clock
    {"clock.badge.exclamationmark.fill", 0xF5CE},                 // clock-alert
    {"clock.arrow.2.circlepath", 0xF2DA},                         // history
    {"calendar.badge.clock", 0xF0F0},                             // calendar-clock
    {"at", 0xF065},                                               // at
    {"bell", 0xF09C},                                             // bell-outline
    {"bell.fill", 0xF09A},                                        // bell
    {"bell.badge.fill", 0xF09E},                                  // bell-ring
    {"bell.slash.fill", 0xF09B},                                  // bell-off
    {"circle.fill", 0xF43D},                                      // radiobox-blank
    {"circle.dashed", 0xF130},                                    // checkbox-blank-circle-outline
    {"circle.dotted", 0xF130},                                    // checkbox-blank-circle-outline
    {"ear.fill", 0xF2CB},                                         // headphones
    {"hare.fill", 0xF463},                                        // rocket
    {"tortoise.fill", 0xF51F},                                    // timer-sand
    {"house.fill", 0xF2DC},                                       // home
    {"app.badge.fill", 0xF03B},                                   // apps
    {"rectangle.on.rectangle.angled", 0xF328},                    // layers
    {"square.stack.3d.up.fill", 0xF328},                          // layers
    {"scale.3d", 0xF1A7},                                         // cube-outline
    {"slider.horizontal.3", 0xF62E},                              // tune
    {"slider.horizontal.below.square.and.square.filled", 0xF62E}, // tune
    {"widget.grid.2x1.rectangle.fill", 0xF573},                   // view-module
};

// Gives the index from name to row, so that a lookup need not walk the whole array. The caller
// gets a reference to the one shared hash, which is const and stays unchanged once built.
const QHash<QString, const Entry*>& table() {
    // A function-local static is initialised once, on the first call, even when several threads
    // arrive together; later calls skip the lambda. This also keeps the work out of program
    // start-up.
    static const auto built = [] {
        QHash<QString, const Entry*> byName;
        // The loop variable must stay a reference: the address stored is that of the row in the
        // array, whereas a copy would be gone after each pass. Names must be unique, since insert
        // replaces an earlier value and the later row would silently win. They must also stay
        // plain ASCII, because QLatin1String turns each byte into one character and a UTF-8 name
        // with accents would not match its QString.
        for (const auto& entry : entries) byName.insert(QLatin1String(entry.symbol), &entry);
        return byName;
    }();
    return built;
}

} // namespace

// "moon.fill" gives the single character U+F594. A misspelt "moon.full" has no row, so it gives
// U+F2D7 and one warning in the log.
QString symbolGlyph(const QString& symbol) {
    // An empty name gives an empty string and no warning. Without this test it would be looked up,
    // missed and shown as the question mark.
    if (symbol.isEmpty()) return {};
    // For a missing key, value() returns a default-constructed pointer, which is null, and adds
    // nothing to the hash.
    const auto* entry = table().value(symbol);
    if (entry == nullptr) {
        // Names already warned about, kept for the rest of the run: asking a hundred times for the
        // same unknown name logs one line. The set grows only with distinct unknown names. It is
        // changed without a lock, so calls that may miss belong on one thread.
        static QSet<QString> reported;
        if (!reported.contains(symbol)) {
            reported.insert(symbol);
            qWarning("No icon for the symbol \"%s\"", qPrintable(symbol));
        }
    }
    // The fallback is chosen on every miss, not just on the first one that warns.
    const char32_t code = entry != nullptr ? entry->glyph : fallbackGlyph;
    // The length of 1 is needed because code is a single value with no terminating zero after it.
    // Every code point in the table lies below 0x10000 and so becomes one QChar; a larger one,
    // such as 0x1F600, would become a surrogate pair and make the string two long.
    return QString::fromUcs4(&code, 1);
}

// Lets a caller check a name without drawing it or causing a warning. The empty name is not in the
// table, so it answers false here although symbolGlyph does not use the fallback for it.
bool isSymbolMapped(const QString& symbol) { return table().contains(symbol); }

// The answer comes from the row's flag and not from the spelling of the name. "bell.slash.fill"
// and "speaker.slash.fill" give false, because their glyphs, bell-off and volume-off, are icons of
// their own; a true here would have a second slash drawn over them.
bool isSymbolSlashed(const QString& symbol) {
    const auto* entry = table().value(symbol);
    // The null test comes first, so an unknown or empty name gives false and is not dereferenced.
    return entry != nullptr && entry->slashed;
}

} // namespace aerlo
