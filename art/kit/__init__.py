"""The drawing kit. An art module imports what it draws with from the module of the kit that holds it:
`from kit.shapes import circle`.

Pictures are drawn in design units with the origin at the top left and y down, as SVG has it.
A *shape* is SVG path data. A *drawing* is a piece of SVG, or any nesting of lists of them, painted back to front.
The sound kit is apart, in `kit.sound`.
"""
