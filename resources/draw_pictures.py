#!/usr/bin/python3
# Draws Vexaro's pictures (format badges, dialog logo, About picture) into this folder.
#
# Run:   /usr/bin/python3 resources/draw_pictures.py
# Needs: apt-get install -y python3-pil fonts-dejavu-core
#
# Everything is drawn SCALE times larger and shrunk at the end for anti-aliasing.
# Badges marked "white" get a pure white background that the program knocks out;
# their artwork never uses pure white and its soft edges are blended against the
# window grey so no light fringe shows. The other pictures keep an alpha channel.

import math
import os

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
FONT_DIR = "/usr/share/fonts/truetype/dejavu"
BOLD = os.path.join(FONT_DIR, "DejaVuSans-Bold.ttf")
REGULAR = os.path.join(FONT_DIR, "DejaVuSans.ttf")

SCALE = 4
WINDOW_GREY = (239, 239, 239)
OFF_WHITE = (247, 247, 247)
CAPTION = (90, 96, 106)
BADGE_W, BADGE_H = 97, 107


def s(v):
    return int(round(v * SCALE))


def box(x0, y0, x1, y1):
    return [s(x0), s(y0), s(x1), s(y1)]


def rgb(hex_colour):
    hex_colour = hex_colour.lstrip("#")
    return tuple(int(hex_colour[i:i + 2], 16) for i in (0, 2, 4))


def shade(colour, factor):
    """factor < 1 darkens, > 1 lightens towards off-white."""
    if factor <= 1:
        return tuple(int(c * factor) for c in colour)
    t = factor - 1
    return tuple(int(c + (OFF_WHITE[i] - c) * t) for i, c in enumerate(colour))


def canvas(w, h):
    return Image.new("RGBA", (s(w), s(h)), (0, 0, 0, 0))


def mask_of(size):
    return Image.new("L", size, 0)


def vertical_gradient(size, top, bottom, y0=0, y1=None):
    w, h = size
    y1 = h if y1 is None else y1
    column = Image.new("RGBA", (1, h))
    for y in range(h):
        t = min(1.0, max(0.0, (y - y0) / max(1, y1 - y0)))
        column.putpixel((0, y), tuple(int(a + (b - a) * t) for a, b in zip(top, bottom)) + (255,))
    return column.resize((w, h))


def fill(img, mask, colour_or_image):
    if isinstance(colour_or_image, Image.Image):
        layer = colour_or_image
    else:
        layer = Image.new("RGBA", img.size, tuple(colour_or_image) + (255,))
    img.alpha_composite(Image.composite(layer, Image.new("RGBA", img.size, (0, 0, 0, 0)), mask))


def drop_shadow(img, mask, dy=1.5, blur=1.6, strength=70):
    shadow = Image.new("L", img.size, 0)
    shadow.paste(mask, (0, s(dy)))
    shadow = shadow.filter(ImageFilter.GaussianBlur(s(blur)))
    shadow = shadow.point(lambda a: a * strength // 255)
    layer = Image.new("RGBA", img.size, (20, 24, 32, 0))
    layer.putalpha(shadow)
    img.alpha_composite(layer)


def fit_font(text, path, max_w, max_h, start):
    """Largest size (in drawn pixels) whose ink fits max_w x max_h."""
    size = s(start)
    while size > 4:
        font = ImageFont.truetype(path, size)
        l, t, r, b = font.getbbox(text)
        if r - l <= s(max_w) and b - t <= s(max_h):
            return font
        size -= 1
    return ImageFont.truetype(path, size)


def centred_text(draw, cx, cy, text, font, colour):
    """Centres the ink of text (not its line box) on (cx, cy)."""
    l, t, r, b = font.getbbox(text)
    x = s(cx) - (l + r) / 2
    y = s(cy) - (t + b) / 2
    draw.text((x, y), text, font=font, fill=colour)


def caption(img, text):
    draw = ImageDraw.Draw(img)
    font = ImageFont.truetype(BOLD, s(9))
    centred_text(draw, BADGE_W / 2, 99.5, text, font, CAPTION)


def phone(img, x, y):
    """A small handset, top-left at (x, y), 16 x 27."""
    w, h = 16, 27
    m = mask_of(img.size)
    ImageDraw.Draw(m).rounded_rectangle(box(x - 1.5, y - 1.5, x + w + 1.5, y + h + 1.5), s(4.5), fill=255)
    drop_shadow(img, m, dy=1, blur=1.2, strength=60)
    fill(img, m, OFF_WHITE)
    m = mask_of(img.size)
    ImageDraw.Draw(m).rounded_rectangle(box(x, y, x + w, y + h), s(3.5), fill=255)
    fill(img, m, vertical_gradient(img.size, rgb("#4A515C"), rgb("#22262D"), s(y), s(y + h)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(box(x + 2.5, y + 4, x + w - 2.5, y + h - 7), s(1), fill=rgb("#9FD3F2"))
    d.rounded_rectangle(box(x + 6, y + 1.6, x + w - 6, y + 2.6), s(0.5), fill=rgb("#7C8591"))
    d.ellipse(box(x + w / 2 - 2, y + h - 5.2, x + w / 2 + 2, y + h - 1.2), fill=rgb("#8D96A3"))


def video_badge(name, colour, handset=False):
    """A film frame: sprocket bands above and below, the name in the middle."""
    img = canvas(BADGE_W, BADGE_H)
    base = rgb(colour)
    x0, y0, x1, y1 = 5, 9, 92, 88
    band = 12
    frame = mask_of(img.size)
    ImageDraw.Draw(frame).rounded_rectangle(box(x0, y0, x1, y1), s(7), fill=255)
    # Sprocket holes are cut out of the frame.
    holes = mask_of(img.size)
    hd = ImageDraw.Draw(holes)
    count, hole_w, hole_h = 6, 7, 5
    gap = (x1 - x0 - count * hole_w) / (count + 1)
    for i in range(count):
        hx = x0 + gap + i * (hole_w + gap)
        for hy in (y0 + (band - hole_h) / 2, y1 - band + (band - hole_h) / 2):
            hd.rounded_rectangle(box(hx, hy, hx + hole_w, hy + hole_h), s(1.3), fill=255)
    frame = ImageChops.subtract(frame, holes)
    drop_shadow(img, frame)
    fill(img, frame, shade(base, 0.62))
    # The picture area, lighter at the top.
    window = mask_of(img.size)
    ImageDraw.Draw(window).rectangle(box(x0, y0 + band, x1, y1 - band), fill=255)
    fill(img, window, vertical_gradient(img.size, shade(base, 1.22), shade(base, 0.9),
                                        s(y0 + band), s(y1 - band)))
    d = ImageDraw.Draw(img)
    edge = shade(base, 0.5)
    d.line(box(x0, y0 + band, x1, y0 + band), fill=edge, width=s(1))
    d.line(box(x0, y1 - band, x1, y1 - band), fill=edge, width=s(1))
    font = fit_font(name, BOLD, x1 - x0 - 14, 27, 30)
    cy = (y0 + y1) / 2
    centred_text(d, (x0 + x1) / 2 + 0.6, cy + 1.0, name, font, shade(base, 0.45))
    centred_text(d, (x0 + x1) / 2, cy, name, font, OFF_WHITE)
    if handset:
        phone(img, 77, 66)
    caption(img, "VIDEO")
    return img


def audio_badge(name, colour, handset=False):
    """A round speaker face: a note above the name, level bars below it."""
    img = canvas(BADGE_W, BADGE_H)
    base = rgb(colour)
    cx, cy, r = BADGE_W / 2, 48.5, 40
    disc = mask_of(img.size)
    ImageDraw.Draw(disc).ellipse(box(cx - r, cy - r, cx + r, cy + r), fill=255)
    drop_shadow(img, disc)
    fill(img, disc, shade(base, 0.62))
    inner = mask_of(img.size)
    ri = r - 4
    ImageDraw.Draw(inner).ellipse(box(cx - ri, cy - ri, cx + ri, cy + ri), fill=255)
    fill(img, inner, vertical_gradient(img.size, shade(base, 1.25), shade(base, 0.88),
                                       s(cy - ri), s(cy + ri)))
    d = ImageDraw.Draw(img)
    note = ImageFont.truetype(REGULAR, s(17))
    centred_text(d, cx, cy - 22, "\u266b", note, OFF_WHITE)
    font = fit_font(name, BOLD, 58, 22, 26)
    centred_text(d, cx + 0.6, cy + 1.0, name, font, shade(base, 0.45))
    centred_text(d, cx, cy, name, font, OFF_WHITE)
    levels = [3, 6, 9, 5, 8, 4, 2]
    bar_w, gap = 3.2, 2.2
    left = cx - (len(levels) * bar_w + (len(levels) - 1) * gap) / 2
    floor = cy + 25
    for i, h in enumerate(levels):
        bx = left + i * (bar_w + gap)
        d.rounded_rectangle(box(bx, floor - h, bx + bar_w, floor), s(0.8), fill=OFF_WHITE)
    if handset:
        phone(img, 75, 62)
    caption(img, "AUDIO")
    return img


def sparkle(draw, x, y, r, colour):
    """A four-pointed star centred on (x, y)."""
    k = r * 0.28
    points = [(x, y - r), (x + k, y - k), (x + r, y), (x + k, y + k),
              (x, y + r), (x - k, y + k), (x - r, y), (x - k, y - k)]
    draw.polygon([(s(px), s(py)) for px, py in points], fill=colour)


def auto_badge():
    """A rounded tile with a magic wand over the word AUTO."""
    img = canvas(BADGE_W, BADGE_H)
    base = rgb("#7A3FC0")
    x0, y0, x1, y1 = 6, 8, 91, 89
    tile = mask_of(img.size)
    ImageDraw.Draw(tile).rounded_rectangle(box(x0, y0, x1, y1), s(16), fill=255)
    drop_shadow(img, tile)
    fill(img, tile, vertical_gradient(img.size, rgb("#A45CE0"), rgb("#5B2FA6"), s(y0), s(y1)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle(box(x0 + 1, y0 + 1, x1 - 1, y1 - 1), s(15), outline=shade(base, 1.35), width=s(1))
    # The wand: a dark stick with a light tip, pointing up-right.
    ax, ay, bx, by = 27, 50, 55, 22
    d.line(box(ax, ay, bx, by), fill=rgb("#2B1A45"), width=s(6))
    tx, ty = ax + (bx - ax) * 0.72, ay + (by - ay) * 0.72
    d.line(box(tx, ty, bx, by), fill=OFF_WHITE, width=s(6))
    for (px, py) in ((ax, ay), (bx, by)):
        d.ellipse(box(px - 3, py - 3, px + 3, py + 3), fill=rgb("#2B1A45") if px == ax else OFF_WHITE)
    gold = rgb("#FFD45C")
    sparkle(d, 66, 20, 8, gold)
    sparkle(d, 72, 38, 5, OFF_WHITE)
    sparkle(d, 50, 37, 4, gold)
    font = fit_font("AUTO", BOLD, 70, 20, 24)
    centred_text(d, (x0 + x1) / 2 + 0.6, 72, "AUTO", font, shade(base, 0.4))
    centred_text(d, (x0 + x1) / 2, 71, "AUTO", font, OFF_WHITE)
    caption(img, "FROM INPUT")
    return img


def mark(size_px, x, y):
    """The Vexaro mark: a rounded tile holding a V whose right arm ends in an arrow."""
    img = Image.new("RGBA", (s(size_px), s(size_px)), (0, 0, 0, 0))
    n = size_px
    tile = mask_of(img.size)
    ImageDraw.Draw(tile).rounded_rectangle([0, 0, s(n) - 1, s(n) - 1], s(n * 0.24), fill=255)
    diag = Image.new("RGBA", img.size)
    a, b = rgb("#17A7B5"), rgb("#5B3FC4")
    px = diag.load()
    w = img.size[0]
    for yy in range(w):
        for xx in range(w):
            t = (xx + yy) / (2 * w - 2)
            px[xx, yy] = tuple(int(p + (q - p) * t) for p, q in zip(a, b)) + (255,)
    fill(img, tile, diag)
    d = ImageDraw.Draw(img)
    stroke = max(s(2.6), s(n * 0.14))
    left = (n * 0.22, n * 0.26)
    bottom = (n * 0.47, n * 0.76)
    right = (n * 0.72, n * 0.30)
    d.line([(s(left[0]), s(left[1])), (s(bottom[0]), s(bottom[1])), (s(right[0]), s(right[1]))],
           fill=OFF_WHITE, width=stroke, joint="curve")
    r = stroke / 2
    d.ellipse([s(left[0]) - r, s(left[1]) - r, s(left[0]) + r, s(left[1]) + r], fill=OFF_WHITE)
    d.ellipse([s(bottom[0]) - r, s(bottom[1]) - r, s(bottom[0]) + r, s(bottom[1]) + r], fill=OFF_WHITE)
    # Arrow head on the right arm, pointing along it.
    ux, uy = right[0] - bottom[0], right[1] - bottom[1]
    length = math.hypot(ux, uy)
    ux, uy = ux / length, uy / length
    head = n * 0.2
    tip = (right[0] + ux * head * 0.55, right[1] + uy * head * 0.55)
    base_c = (tip[0] - ux * head, tip[1] - uy * head)
    side = (-uy * head * 0.62, ux * head * 0.62)
    d.polygon([(s(tip[0]), s(tip[1])),
               (s(base_c[0] + side[0]), s(base_c[1] + side[1])),
               (s(base_c[0] - side[0]), s(base_c[1] - side[1]))], fill=OFF_WHITE)
    return img, (s(x), s(y))


def small_logo():
    img = canvas(36, 28)
    m, pos = mark(25, 1, 1)
    img.alpha_composite(m, pos)
    return img


def about_picture():
    w, h = 369, 231
    img = canvas(w, h)
    full = mask_of(img.size)
    ImageDraw.Draw(full).rectangle([0, 0, s(w), s(h)], fill=255)
    fill(img, full, vertical_gradient(img.size, rgb("#F6F8FB"), rgb("#E2E8F1")))
    # Soft waves along the bottom edge.
    for i, (colour, amp, phase, level) in enumerate(((rgb("#C9D8EC"), 7, 0.0, 196),
                                                      (rgb("#B9E1E4"), 6, 1.7, 206),
                                                      (rgb("#D4CCEE"), 5, 3.1, 216))):
        pts = [(s(x), s(level + amp * math.sin(x / 38.0 + phase))) for x in range(0, w + 1, 2)]
        pts += [(s(w), s(h)), (0, s(h))]
        wave = mask_of(img.size)
        ImageDraw.Draw(wave).polygon(pts, fill=255)
        layer = Image.new("RGBA", img.size, colour + (150,))
        img.alpha_composite(Image.composite(layer, Image.new("RGBA", img.size, (0, 0, 0, 0)), wave))
    # The mark, with a faint ring behind it.
    cx, cy = 84, 100
    rings = Image.new("RGBA", img.size, (0, 0, 0, 0))
    rd = ImageDraw.Draw(rings)
    for r, alpha in ((70, 60), (58, 90)):
        rd.ellipse(box(cx - r, cy - r, cx + r, cy + r), outline=rgb("#8FA6C8") + (alpha,), width=s(1.5))
    img.alpha_composite(rings)
    size = 92
    m, pos = mark(size, cx - size / 2, cy - size / 2)
    shadow_mask = mask_of(img.size)
    shadow_mask.paste(m.getchannel("A"), pos)
    drop_shadow(img, shadow_mask, dy=3, blur=4, strength=80)
    img.alpha_composite(m, pos)
    d = ImageDraw.Draw(img)
    name_font = ImageFont.truetype(BOLD, s(44))
    d.text((s(168), s(104)), "Vexaro", font=name_font, fill=rgb("#1E2A44"), anchor="ls")
    tag_font = ImageFont.truetype(REGULAR, s(14))
    d.text((s(170), s(130)), "Audio & video converter", font=tag_font, fill=rgb("#56627A"), anchor="ls")
    d.rounded_rectangle(box(170, 142, 214, 145), s(1.5), fill=rgb("#17A7B5"))
    d.rounded_rectangle(box(218, 142, 236, 145), s(1.5), fill=rgb("#5B3FC4"))
    return img


def shrink(img):
    w, h = img.size
    small = img.convert("RGBa").resize((w // SCALE, h // SCALE), Image.LANCZOS)
    return small.convert("RGBA")


def save_on_white(img, file_name):
    """Flattens onto the window grey, then makes the empty pixels pure white."""
    small = shrink(img)
    alpha = small.getchannel("A")
    flat = Image.new("RGBA", small.size, WINDOW_GREY + (255,))
    flat.alpha_composite(small)
    flat = flat.convert("RGB")
    px, ap = flat.load(), alpha.load()
    for y in range(small.size[1]):
        for x in range(small.size[0]):
            if ap[x, y] < 4:
                px[x, y] = (255, 255, 255)
            elif px[x, y] == (255, 255, 255):
                px[x, y] = OFF_WHITE
    flat.save(os.path.join(HERE, file_name))


def save_with_alpha(img, file_name):
    small = shrink(img)
    px = small.load()
    for y in range(small.size[1]):
        for x in range(small.size[0]):
            if px[x, y][3] < 4:
                px[x, y] = (0, 0, 0, 0)
    small.save(os.path.join(HERE, file_name))


VIDEO = [  # file, name, colour, phone, white background
    ("mov 1.png", "MOV", "#2F6FB8", False, True),
    ("mp4.png", "MP4", "#14968A", False, True),
    ("3gp 1.png", "3GP", "#E07416", True, False),
    ("flv 1.png", "FLV", "#C9372E", False, True),
    ("mpeg 1.png", "MPEG", "#6A4BC0", False, True),
    ("avi 1.png", "AVI", "#8A5A2B", False, True),
    ("wmv 1.png", "WMV", "#3C8C3A", False, True),
]

AUDIO = [
    ("wav.png", "WAV", "#2A86C9", False),
    ("mp3.png", "MP3", "#D6357A", False),
    ("ogg.png", "OGG", "#C08E12", False),
    ("wma.png", "WMA", "#4B5CB0", False),
    ("amr.png", "AMR", "#D45A24", True),
]


def main():
    for file_name, name, colour, handset, on_white in VIDEO:
        img = video_badge(name, colour, handset)
        (save_on_white if on_white else save_with_alpha)(img, file_name)
    for file_name, name, colour, handset in AUDIO:
        save_on_white(audio_badge(name, colour, handset), file_name)
    save_with_alpha(auto_badge(), "auto.png")
    save_with_alpha(small_logo(), "vxr-small.png")
    about = shrink(about_picture()).convert("RGB")
    about.save(os.path.join(HERE, "VXRabout.png"))


if __name__ == "__main__":
    main()
