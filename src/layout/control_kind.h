#pragma once

namespace kobrix {

// What a row of a layout table builds.
enum class ControlKind {
    Label,
    Field,
    Button,
    Frame,
    Option,
    Combo,
    List,
    HScroll,
    VScroll,
    Shape,
    Line,
    Image,
    Picture
};

}  // namespace kobrix
