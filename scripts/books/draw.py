"""Clear, simple SVG drawings for the knowledge pages, drawn in code."""
import math

from .pictures import svg

INK = "#3a3226"
BLUE = "#2f6f9f"
RED = "#c0504d"
FILL = "#cfe8f7"
WARM = "#ffd8a8"


def text(x, y, s, size=14, color=INK, anchor="middle"):
    return '<text x="%g" y="%g" font-size="%d" fill="%s" text-anchor="%s">%s</text>' % (x, y, size, color, anchor, s)


def line(x1, y1, x2, y2, color=INK, width=2, dash=""):
    d = ' stroke-dasharray="%s"' % dash if dash else ""
    return '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g"%s/>' % (x1, y1, x2, y2, color, width, d)


def poly(points, fill=FILL, stroke=BLUE):
    pts = " ".join("%g,%g" % p for p in points)
    return '<polygon points="%s" fill="%s" stroke="%s" stroke-width="2"/>' % (pts, fill, stroke)


def right_mark(x, y, dx=1, dy=-1, size=10):
    return ('<polyline points="%g,%g %g,%g %g,%g" fill="none" stroke="%s"/>'
            % (x + dx * size, y, x + dx * size, y + dy * size, x, y + dy * size, INK))


def rectangle(w_label, h_label, w=200, h=110, grid=0, label="长方形"):
    x, y = 80, 20
    cells = ""
    if grid:
        for i in range(1, int(w / grid)):
            cells += line(x + i * grid, y, x + i * grid, y + h, "#9bc7e4", 1)
        for j in range(1, int(h / grid)):
            cells += line(x, y + j * grid, x + w, y + j * grid, "#9bc7e4", 1)
    return svg(w + 100, h + 50,
               '<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="%s" stroke-width="2"/>'
               % (x, y, w, h, FILL, BLUE) + cells
               + text(x + w / 2, y + h + 22, w_label) + text(x - 8, y + h / 2 + 5, h_label, anchor="end"),
               label)


def parallelogram(base="底", height="高"):
    pts = [(40, 130), (220, 130), (270, 30), (90, 30)]
    return svg(300, 165, poly(pts) + line(90, 30, 90, 130, RED, 2, "5 4") + right_mark(90, 130)
               + text(130, 155, base) + text(100, 85, height, color=RED, anchor="start"),
               "平行四边形和它的底、高")


def triangle(base="底", height="高"):
    pts = [(30, 130), (250, 130), (110, 25)]
    return svg(280, 160, poly(pts, WARM, "#d9822b") + line(110, 25, 110, 130, RED, 2, "5 4")
               + right_mark(110, 130) + text(140, 153, base) + text(116, 85, height, color=RED, anchor="start"),
               "三角形和它的底、高")


def trapezoid():
    pts = [(30, 130), (270, 130), (200, 35), (90, 35)]
    return svg(300, 160, poly(pts, "#d8f3dc", "#2d6a4f") + line(90, 35, 90, 130, RED, 2, "5 4")
               + right_mark(90, 130) + text(145, 27, "上底") + text(150, 153, "下底")
               + text(96, 90, "高", color=RED, anchor="start"), "梯形的上底、下底和高")


def circle(show="r"):
    inner = ('<circle cx="110" cy="100" r="80" fill="%s" stroke="%s" stroke-width="2"/>' % (FILL, BLUE)
             + '<circle cx="110" cy="100" r="3" fill="%s"/>' % RED + text(104, 116, "O", 13, RED))
    if "r" in show:
        inner += line(110, 100, 190, 100, RED) + text(150, 94, "r（半径）", 13, RED)
    if "d" in show:
        inner += line(40.7, 140, 179.3, 60, "#2d6a4f") + text(6, 176, "d（直径）", 13, "#2d6a4f", "start")
    return svg(240, 200, inner, "圆、圆心、半径和直径")


def cuboid(a="长", b="宽", h="高", cube=False):
    w, d, t = (110, 50, 110) if cube else (170, 60, 90)
    x, y = 64, 30 + d * 0.6
    dx, dy = d * 0.8, -d * 0.6
    front = poly([(x, y), (x + w, y), (x + w, y + t), (x, y + t)], FILL)
    top = poly([(x, y), (x + dx, y + dy), (x + w + dx, y + dy), (x + w, y)], "#e3f2fb")
    side = poly([(x + w, y), (x + w + dx, y + dy), (x + w + dx, y + t + dy), (x + w, y + t)], "#b5dbf2")
    hidden = (line(x, y + t, x + dx, y + t + dy, "#8aa", 1.5, "4 3")
              + line(x + dx, y + t + dy, x + w + dx, y + t + dy, "#8aa", 1.5, "4 3")
              + line(x + dx, y + dy, x + dx, y + t + dy, "#8aa", 1.5, "4 3"))
    labels = (text(x + w / 2, y + t + 20, a) + text(x + w + dx / 2 + 14, y + t + dy / 2 + 10, b, anchor="start")
              + text(x - 8, y + t / 2 + 5, h, anchor="end"))
    return svg(int(x + w + dx + 60), int(y + t + 30), front + top + side + hidden + labels,
               "正方体" if cube else "长方体的长、宽、高")


def cylinder(cone=False):
    cx, top, bottom, rx, ry = 100, 30, 160, 60, 16
    base = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#b5dbf2" stroke="%s" stroke-width="2"/>' % (cx, bottom, rx, ry, BLUE)
    if cone:
        body = poly([(cx - rx, bottom), (cx + rx, bottom), (cx, top)], FILL)
        h = line(cx, top, cx, bottom, RED, 2, "5 4") + text(cx + 6, 100, "高", color=RED, anchor="start")
        return svg(200, 190, base + body + h + line(cx, bottom, cx + rx, bottom, RED) + text(cx + 30, bottom + 28, "r", 13, RED),
                   "圆锥的底面和高")
    body = ('<rect x="%d" y="%d" width="%d" height="%d" fill="%s" stroke="none"/>' % (cx - rx, top, 2 * rx, bottom - top, FILL)
            + line(cx - rx, top, cx - rx, bottom, BLUE) + line(cx + rx, top, cx + rx, bottom, BLUE))
    cap = '<ellipse cx="%d" cy="%d" rx="%d" ry="%d" fill="#e3f2fb" stroke="%s" stroke-width="2"/>' % (cx, top, rx, ry, BLUE)
    return svg(200, 190, base + body + cap + line(cx, top, cx + rx, top, RED) + text(cx + 30, top - 4, "r", 13, RED)
               + text(cx + rx + 8, 100, "高", color=RED, anchor="start"), "圆柱的底面和高")


def fraction_bar(parts, shaded, width=240, label=None):
    cell = width / parts
    rects = "".join('<rect x="%g" y="10" width="%g" height="40" fill="%s" stroke="%s" stroke-width="2"/>'
                    % (10 + i * cell, cell, WARM if i < shaded else "#fff", "#d9822b") for i in range(parts))
    return svg(width + 20, 60, rects, label or "把一条平均分成%d份，涂色%d份" % (parts, shaded))


def fraction_circle(parts, shaded, r=60):
    cx = cy = r + 6
    out = []
    for i in range(parts):
        a0, a1 = 2 * math.pi * i / parts - math.pi / 2, 2 * math.pi * (i + 1) / parts - math.pi / 2
        x0, y0 = cx + r * math.cos(a0), cy + r * math.sin(a0)
        x1, y1 = cx + r * math.cos(a1), cy + r * math.sin(a1)
        out.append('<path d="M%g %g L%.1f %.1f A%d %d 0 0 1 %.1f %.1f Z" fill="%s" stroke="#d9822b" stroke-width="2"/>'
                   % (cx, cy, x0, y0, r, r, x1, y1, WARM if i < shaded else "#fff"))
    return svg(2 * r + 12, 2 * r + 12, "".join(out), "把一个圆平均分成%d份，涂色%d份" % (parts, shaded))


def hundred_grid(shaded, label=None):
    cells = "".join('<rect x="%d" y="%d" width="16" height="16" fill="%s" stroke="#9bc7e4"/>'
                    % (6 + (i % 10) * 16, 6 + (i // 10) * 16, WARM if i < shaded else "#fff") for i in range(100))
    return svg(172, 172, cells, label or "100个小方格涂色%d个" % shaded)


def number_line(lo, hi, step=1, marks=(), width=300, label="数轴"):
    n = int(round((hi - lo) / step))
    unit = (width - 40) / n
    out = [line(10, 30, width - 10, 30), poly([(width - 10, 25), (width, 30), (width - 10, 35)], INK, INK)]
    for i in range(n + 1):
        v = lo + i * step
        x = 20 + i * unit
        out.append(line(x, 24, x, 36))
        txt = ("%g" % v).replace("-", "－")
        color = RED if v in marks else INK
        out.append(text(x, 54, txt, 13, color))
        if v in marks:
            out.append('<circle cx="%g" cy="30" r="5" fill="%s"/>' % (x, RED))
    return svg(width + 4, 64, "".join(out), label)


def clock(hour, minute, r=70):
    cx = cy = r + 8
    out = ['<circle cx="%d" cy="%d" r="%d" fill="#fff" stroke="%s" stroke-width="4"/>' % (cx, cy, r, BLUE)]
    for i in range(60):
        a = math.radians(i * 6)
        outer, inner = r - 4, r - (12 if i % 5 == 0 else 7)
        out.append(line(cx + outer * math.sin(a), cy - outer * math.cos(a), cx + inner * math.sin(a), cy - inner * math.cos(a),
                        INK, 2 if i % 5 == 0 else 1))
    for h in range(1, 13):
        a = math.radians(h * 30)
        out.append(text(cx + (r - 24) * math.sin(a), cy - (r - 24) * math.cos(a) + 5, str(h), 14))
    ha = math.radians((hour % 12) * 30 + minute * 0.5)
    ma = math.radians(minute * 6)
    out.append(line(cx, cy, cx + r * 0.5 * math.sin(ha), cy - r * 0.5 * math.cos(ha), RED, 5))
    out.append(line(cx, cy, cx + r * 0.78 * math.sin(ma), cy - r * 0.78 * math.cos(ma), BLUE, 3))
    out.append('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (cx, cy, INK))
    return svg(2 * cx, 2 * cy, "".join(out), "钟面，%d时%d分" % (hour, minute))


def angles():
    def one(x, deg, name):
        a = math.radians(deg)
        return (line(x, 80, x + 70, 80, BLUE, 3) + line(x, 80, x + 70 * math.cos(a), 80 - 70 * math.sin(a), BLUE, 3)
                + ('<path d="M%g 80 A18 18 0 0 0 %.1f %.1f" fill="none" stroke="%s"/>'
                   % (x + 18, x + 18 * math.cos(a), 80 - 18 * math.sin(a), RED) if deg != 90 else right_mark(x, 80, 1, -1, 12))
                + text(x + 30, 105, name, 14))
    return svg(330, 115, one(15, 50, "锐角") + one(125, 90, "直角") + one(225, 130, "钝角"), "锐角、直角和钝角")


def ten_frame(first, second):
    out = []
    for i in range(20):
        x, y = 10 + (i % 10) * 26, 10 + (i // 10) * 30
        filled = i < first + second
        color = RED if i < first else BLUE
        out.append('<rect x="%d" y="%d" width="24" height="28" fill="#fff" stroke="#bbb"/>' % (x, y))
        if filled:
            out.append('<circle cx="%d" cy="%d" r="9" fill="%s"/>' % (x + 12, y + 14, color))
    return svg(280, 74, "".join(out), "两个十格框")


def ruler(cm=6, mark=None):
    out = ['<rect x="5" y="5" width="%d" height="44" rx="4" fill="#fff3c4" stroke="#d9a400"/>' % (cm * 40 + 30)]
    for i in range(cm * 10 + 1):
        x = 20 + i * 4
        h = 18 if i % 10 == 0 else (12 if i % 5 == 0 else 7)
        out.append(line(x, 5, x, 5 + h, INK, 1))
        if i % 10 == 0:
            out.append(text(x, 42, str(i // 10), 12))
    if mark:
        out.append(line(20, 58, 20 + mark * 40, 58, RED, 4))
    return svg(cm * 40 + 40, 66, "".join(out), "刻度尺，一大格是1厘米，一小格是1毫米")


def parallel_lines():
    return svg(320, 110, line(20, 25, 140, 25, BLUE, 3) + line(20, 65, 140, 65, BLUE, 3) + text(80, 95, "互相平行")
               + line(190, 75, 300, 75, BLUE, 3) + line(245, 15, 245, 75, BLUE, 3) + right_mark(245, 75, 1, -1, 12)
               + text(245, 98, "互相垂直"), "平行线和互相垂直的线")


def dot_array(rows, cols, label):
    dots = "".join('<circle cx="%d" cy="%d" r="10" fill="%s"/>' % (20 + c * 30, 20 + r * 30, RED)
                   for r in range(rows) for c in range(cols))
    return svg(cols * 30 + 10, rows * 30 + 10, dots, label)


def sticks(bundles, singles):
    out = []
    for b in range(bundles):
        x = 14 + b * 44
        out += [line(x + k * 3, 12, x + k * 3, 92, "#d9822b", 2) for k in range(10)]
        out.append('<rect x="%d" y="46" width="34" height="10" rx="3" fill="%s"/>' % (x - 3, RED))
    for s in range(singles):
        x = 30 + bundles * 44 + s * 12
        out.append(line(x, 12, x, 92, "#d9822b", 3))
    return svg(bundles * 44 + singles * 12 + 40, 104, "".join(out), "%d捆小棒和%d根小棒" % (bundles, singles))


def triangle_kinds():
    shapes = [([(10, 110), (110, 110), (70, 20)], "锐角三角形"), ([(130, 110), (230, 110), (130, 30)], "直角三角形"),
              ([(250, 110), (370, 110), (280, 60)], "钝角三角形")]
    out = "".join(poly(p, WARM, "#d9822b") + text(sum(x for x, _ in p) / 3, 135, name, 13) for p, name in shapes)
    return svg(380, 145, out + right_mark(130, 110, 1, -1, 12), "锐角三角形、直角三角形和钝角三角形")


def charts():
    bars = [("一班", 42), ("二班", 38), ("三班", 45)]
    bar = "".join('<rect x="%d" y="%d" width="22" height="%d" fill="#8ecae6"/>' % (18 + i * 36, 100 - v * 2 + 10, v * 2 - 10)
                  + text(29 + i * 36, 118, n, 11) for i, (n, v) in enumerate(bars))
    temps = [12, 15, 21, 24, 19]
    pts = " ".join("%d,%d" % (140 + i * 26, 100 - (t - 10) * 4) for i, t in enumerate(temps))
    linec = ('<polyline points="%s" fill="none" stroke="%s" stroke-width="2"/>' % (pts, RED)
             + "".join('<circle cx="%d" cy="%d" r="3" fill="%s"/>' % (140 + i * 26, 100 - (t - 10) * 4, RED)
                       for i, t in enumerate(temps)))
    pie, start = [], -math.pi / 2
    for share, color in [(50, "#f4a261"), (25, "#2a9d8f"), (15, "#8e7dbe"), (10, "#e9c46a")]:
        end = start + 2 * math.pi * share / 100
        pie.append('<path d="M300 62 L%.1f %.1f A44 44 0 %d 1 %.1f %.1f Z" fill="%s" stroke="#fff"/>'
                   % (300 + 44 * math.cos(start), 62 + 44 * math.sin(start), 1 if share > 50 else 0,
                      300 + 44 * math.cos(end), 62 + 44 * math.sin(end), color))
        start = end
    axes = line(12, 100, 126, 100, INK, 1) + line(134, 100, 256, 100, INK, 1)
    names = text(70, 138, "条形统计图", 13) + text(195, 138, "折线统计图", 13) + text(300, 138, "扇形统计图", 13)
    return svg(360, 145, axes + bar + linec + "".join(pie) + names, "条形、折线和扇形统计图")


def column_multiply(a, b):
    """The written form of a two-digit by two-digit product, digits in place-value columns."""
    ones, tens = b % 10, b // 10
    rows = [(str(a), INK), ("×" + str(b), INK), None, (str(a * ones), BLUE), (str(a * tens), RED), None,
            (str(a * b), INK)]
    w, right = 22, 120
    out, y = [], 30
    for row in rows:
        if row is None:
            out.append(line(30, y - 18, right + 4, y - 18, INK, 2))
            y += 6
            continue
        s, color = row
        shift = 1 if color == RED else 0   # the tens' product ends under the tens
        for k, ch in enumerate(reversed(s)):
            out.append(text(right - 10 - (k + shift) * w, y, ch, 22, color))
        y += 30
    return svg(170, y, "".join(out), "%d乘%d的竖式" % (a, b))


def groups(n, k, label):
    """n plates with k dots each: sharing out evenly."""
    out = []
    for g in range(n):
        x = 20 + g * 100
        out.append('<ellipse cx="%d" cy="60" rx="44" ry="30" fill="#e3f2fb" stroke="%s" stroke-width="2"/>' % (x + 44, BLUE))
        out += ['<circle cx="%d" cy="%d" r="9" fill="#f4a261"/>' % (x + 24 + (d % 2) * 40 - (d // 2) * 0, 48 + (d // 2) * 24)
                for d in range(k)]
    return svg(n * 100 + 20, 110, "".join(out), label)


def protractor():
    cx, cy, r = 160, 150, 130
    out = ['<path d="M%d %d A%d %d 0 0 1 %d %d Z" fill="%s" stroke="%s" stroke-width="2"/>' % (cx - r, cy, r, r, cx + r, cy, FILL, BLUE)]
    for d in range(0, 181, 10):
        a = math.radians(d)
        inner = r - (14 if d % 30 == 0 else 8)
        out.append(line(cx + r * math.cos(a), cy - r * math.sin(a), cx + inner * math.cos(a), cy - inner * math.sin(a), BLUE, 1.5))
        if d % 30 == 0:
            out.append(text(cx + (r - 28) * math.cos(a), cy - (r - 28) * math.sin(a) + 5, str(d), 12, BLUE))
            out.append(text(cx + (r - 48) * math.cos(a), cy - (r - 48) * math.sin(a) + 5, str(180 - d), 11, RED))
    out.append('<circle cx="%d" cy="%d" r="4" fill="%s"/>' % (cx, cy, INK))
    out.append(text(cx, cy - 14, "中心", 12))
    return svg(320, 165, "".join(out), "量角器：外圈和内圈的刻度")


def average_bars(values, names):
    avg = sum(values) / len(values)
    unit, base = 14, 150
    out = [line(20, base, 60 + len(values) * 80, base)]
    for i, (v, name) in enumerate(zip(values, names)):
        x = 40 + i * 80
        out.append('<rect x="%d" y="%d" width="50" height="%d" fill="#8ecae6"/>' % (x, base - v * unit, v * unit))
        out.append(text(x + 25, base - v * unit - 6, str(v), 13) + text(x + 25, base + 18, name, 13))
    y = base - avg * unit
    out.append(line(25, y, 50 + len(values) * 80, y, RED, 2, "6 4") + text(58 + len(values) * 80, y + 5, "平均%g" % avg, 13, RED))
    return svg(len(values) * 80 + 110, 175, "".join(out), "条形图和平均数的虚线")


def ratio_bars(a, b, na, nb):
    out = []
    for row, (n, name, color) in enumerate([(a, na, WARM), (b, nb, FILL)]):
        y = 14 + row * 42
        out.append(text(30, y + 22, name, 14))
        out += ['<rect x="%d" y="%d" width="30" height="30" fill="%s" stroke="#888"/>' % (56 + k * 30, y, color) for k in range(n)]
    return svg(56 + max(a, b) * 30 + 10, 104, "".join(out), "%s和%s的份数比是%d∶%d" % (na, nb, a, b))
