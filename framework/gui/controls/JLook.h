#pragma once

/// Everything drawable exists twice; a pane's enabled flag chooses.
enum class JLook { kEnabled, kDisabled };

template <typename Record>
struct JPerLook {
    Record enabled{};
    Record disabled{};

    Record& operator[](JLook look) { return look == JLook::kEnabled ? enabled : disabled; }
    const Record& operator[](JLook look) const { return look == JLook::kEnabled ? enabled : disabled; }
};

/// What the draw mix-ins share. A mix-in is a further base of a control, not a pane: it keeps one record per look and
/// draws it into a rectangle on request. Records begin with their `kind`, start out drawing nothing, and only borrow
/// their bitmaps. [ui]
///
/// Where a control has two mix-ins with an operation of the same name, say which is meant:
/// `dial.JDrawBack::setEnabledKindNone()`.
template <typename Record>
class JDrawMixIn {
public:
    /// The Kind operations switch a record and keep its other fields.
    void setEnabledKindNone() { looks.enabled.kind = Kind::kNone; }
    void setDisabledKindNone() { looks.disabled.kind = Kind::kNone; }

protected:
    using Kind = typename Record::Kind;

    JPerLook<Record> looks;
};
