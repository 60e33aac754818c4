#pragma once

/// An editor has one from the moment any of its panes is given a tooltip text. The text is not displayed.
class JTooltip {
public:
    virtual ~JTooltip() = default;
};
