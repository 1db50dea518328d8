"""A small writer for the part of SVG Tiny 1.2 that Qt draws: no filters, clips, masks or CSS."""

import math
from contextlib import contextmanager


def number(value, digits=2):
    return f"{round(value, digits) + 0:g}"


def point(position):
    return f"{number(position[0], 1)} {number(position[1], 1)}"


def polar(x, y, radius, degrees):
    """The point at `radius` from (x, y); 0 degrees is right, 90 is down."""
    angle = math.radians(degrees)
    return x + radius * math.cos(angle), y + radius * math.sin(angle)


def polyline(points):
    return "M" + " ".join(map(point, points))


def polygon(points):
    return polyline(points) + "Z"


def smooth(points):
    """Path data of a curve from the first point to the last that rounds off those between."""
    data = "M" + point(points[0])
    for control, following in zip(points[1:-2], points[2:-1]):
        middle = (control[0] + following[0]) / 2, (control[1] + following[1]) / 2
        data += f"Q{point(control)} {point(middle)}"
    return data + f"Q{point(points[-2])} {point(points[-1])}"


def outline(colour, width):
    """The style of a stroke, to be unpacked into a shape's keywords."""
    return {"stroke": colour, "stroke_width": width}


def _tag(name, attributes, end="/>"):
    written = (
        f' {key.replace("_", "-")}="{value if isinstance(value, str) else number(value)}"'
        for key, value in attributes.items()
    )
    return f"<{name}{''.join(written)}{end}"


class Drawing:
    """One picture. Shapes are painted in the order given; keywords become SVG attributes."""

    def __init__(self, width, height=None):
        self.width = width
        self.height = height or width
        self._gradients = {}
        self._body = []

    def path(self, data, fill, **style):
        self._body.append(_tag("path", {"d": data, "fill": fill, **style}))

    def line(self, data, colour, width, **style):
        self.path(data, "none", **outline(colour, width), **style)

    def circle(self, x, y, radius, fill, **style):
        self._body.append(_tag("circle", {"cx": x, "cy": y, "r": radius, "fill": fill, **style}))

    def ring(self, x, y, radius, colour, width, **style):
        self.circle(x, y, radius, "none", **outline(colour, width), **style)

    def ellipse(self, x, y, rx, ry, fill, **style):
        shape = {"cx": x, "cy": y, "rx": rx, "ry": ry}
        self._body.append(_tag("ellipse", {**shape, "fill": fill, **style}))

    def rect(self, x, y, width, height, fill, **style):
        shape = {"x": x, "y": y, "width": width, "height": height}
        self._body.append(_tag("rect", {**shape, "fill": fill, **style}))

    @contextmanager
    def group(self, **style):
        self._body.append(_tag("g", style, ">"))
        yield
        self._body.append("</g>")

    def placed(self, x, y, scale=1, turn=0, squash=1):
        """A group whose origin is at (x, y); `squash` flattens it as if seen at a slant."""
        transform = f"translate({point((x, y))})"
        if (scale, squash) != (1, 1):
            transform += f" scale({number(scale, 4)} {number(scale * squash, 4)})"
        if turn:
            transform += f" rotate({number(turn)})"
        return self.group(transform=transform)

    def both_sides(self, axis=0):
        """Runs a loop's body twice: as written, and mirrored about the vertical at x = `axis`."""
        yield
        with self.group(transform=f"matrix(-1 0 0 1 {number(2 * axis)} 0)"):
            yield

    def linear(self, *stops, start=(0, 0), end=(0, 1)):
        """A gradient across a shape's box, downwards unless told otherwise.

        A stop is a colour (these are spread evenly), (offset, colour) or (offset, colour, opacity).
        """
        axis = {"x1": start[0], "y1": start[1], "x2": end[0], "y2": end[1]}
        return self._gradient("linearGradient", axis, stops)

    def radial(self, *stops, centre=(0.5, 0.5), radius=0.5):
        disc = {"cx": centre[0], "cy": centre[1], "r": radius}
        return self._gradient("radialGradient", disc, stops)

    def _gradient(self, kind, geometry, stops):
        content = ""
        for index, stop in enumerate(stops):
            values = (index / (len(stops) - 1), stop) if isinstance(stop, str) else stop
            content += _tag("stop", dict(zip(("offset", "stop_color", "stop_opacity"), values)))
        key = kind, tuple(geometry.items()), content
        return f"url(#{self._gradients.setdefault(key, f'g{len(self._gradients)}')})"

    def document(self):
        root = {
            "xmlns": "http://www.w3.org/2000/svg",
            "version": "1.2",
            "baseProfile": "tiny",
            "width": self.width,
            "height": self.height,
            "viewBox": f"0 0 {self.width} {self.height}",
        }
        gradients = [
            _tag(kind, {"id": name, **dict(geometry)}, f">{content}</{kind}>")
            for (kind, geometry, content), name in self._gradients.items()
        ]
        definitions = ["<defs>", *gradients, "</defs>"] if gradients else []
        defaults = {"fill_rule": "nonzero", "stroke_linecap": "round", "stroke_linejoin": "round"}
        lines = [_tag("svg", root, ">"), *definitions, _tag("g", defaults, ">"), *self._body]
        return "\n".join([*lines, "</g>", "</svg>", ""])
