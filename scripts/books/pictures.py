"""Small SVG drawings for the stories, drawn here in code (our own pictures)."""


def svg(w, h, inner, label, standalone=False):
    """An SVG drawing; inline in a page unless standalone (a file of its own)."""
    ns = ' xmlns="http://www.w3.org/2000/svg"' if standalone else ""
    return ('<svg%s viewBox="0 0 %d %d" width="%d" height="%d" role="img" aria-label="%s">%s</svg>'
            % (ns, w, h, w, h, label, inner))


def cover():
    books = "".join(
        '<rect x="%d" y="%d" width="34" height="%d" rx="3" fill="%s"/>'
        '<text x="%d" y="%d" font-size="18" fill="#fff" text-anchor="middle">%s</text>'
        % (40 + i * 40, 100 - h, h, c, 57 + i * 40, 128 - h // 2 - 10, ch)
        for i, (h, c, ch) in enumerate([(70, "#e76f51", "１"), (86, "#2a9d8f", "＋"),
                                        (62, "#f4a261", "２"), (78, "#457b9d", "＝"), (90, "#8e7dbe", "３")]))
    star = '<polygon points="252,22 258,38 275,38 261,48 266,64 252,54 238,64 243,48 229,38 246,38" fill="#f9c74f"/>'
    return svg(300, 110, '<rect x="20" y="100" width="260" height="8" rx="4" fill="#a98467"/>' + books + star,
               "一排数学书")


def qiqiao():
    # two banks, two islands, seven bridges
    land = ('<rect x="0" y="0" width="320" height="46" fill="#b7d98b"/>'
            '<rect x="0" y="154" width="320" height="46" fill="#b7d98b"/>'
            '<rect x="0" y="46" width="320" height="108" fill="#9fd3f0"/>'
            '<ellipse cx="110" cy="100" rx="52" ry="26" fill="#c9e4a6"/>'
            '<ellipse cx="245" cy="100" rx="36" ry="22" fill="#c9e4a6"/>')
    bridges = [(85, 46, 85, 75), (135, 46, 135, 75), (85, 125, 85, 154), (135, 125, 135, 154),
               (162, 100, 209, 100), (245, 46, 245, 78), (245, 122, 245, 154)]
    lines = "".join('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="#8d5524" stroke-width="9"/>' % b
                    for b in bridges)
    labels = ('<text x="160" y="30" font-size="16" text-anchor="middle">北岸</text>'
              '<text x="160" y="186" font-size="16" text-anchor="middle">南岸</text>'
              '<text x="110" y="106" font-size="15" text-anchor="middle">岛</text>'
              '<text x="245" y="106" font-size="15" text-anchor="middle">岛</text>')
    return svg(320, 200, land + lines + labels, "两岸、两个小岛和七座桥")


def maili():
    cells = []
    for r in range(4):
        for c in range(4):
            fill = "#f2d8a7" if (r + c) % 2 == 0 else "#b5835a"
            cells.append('<rect x="%d" y="%d" width="44" height="44" fill="%s"/>' % (10 + c * 44, 10 + r * 44, fill))
    dots = []
    for i, n in enumerate([1, 2, 4, 8]):
        for k in range(n):
            dots.append('<ellipse cx="%d" cy="%d" rx="3" ry="5" fill="#e9c46a" stroke="#8a6d1d"/>'
                        % (18 + i * 44 + (k % 4) * 9, 22 + (k // 4) * 14))
    return svg(196, 196, "".join(cells) + "".join(dots), "棋盘的前几格放着1、2、4、8粒麦子")


def cipin():
    pans = ('<line x1="150" y1="30" x2="150" y2="140" stroke="#6b4f3a" stroke-width="6"/>'
            '<rect x="110" y="140" width="80" height="12" rx="5" fill="#6b4f3a"/>'
            '<line x1="60" y1="36" x2="240" y2="24" stroke="#6b4f3a" stroke-width="6"/>'
            '<path d="M30 76 h60 l-10 16 h-40 z" fill="#d4a373"/><path d="M210 64 h60 l-10 16 h-40 z" fill="#d4a373"/>'
            '<line x1="60" y1="36" x2="40" y2="76" stroke="#999"/><line x1="60" y1="36" x2="80" y2="76" stroke="#999"/>'
            '<line x1="240" y1="24" x2="220" y2="64" stroke="#999"/><line x1="240" y1="24" x2="260" y2="64" stroke="#999"/>')
    coins = "".join('<circle cx="%d" cy="%d" r="8" fill="#f4c430" stroke="#b8860b"/>' % (x, y)
                    for x, y in [(46, 68), (60, 68), (74, 68), (226, 56), (240, 56), (254, 56)])
    return svg(300, 160, pans + coins, "天平两边各放三枚金币")


def jinzita():
    inner = ('<rect x="0" y="150" width="340" height="30" fill="#e9d8a6"/>'
             '<polygon points="30,150 110,60 190,150" fill="#d4a373" stroke="#9c6644"/>'
             '<polygon points="110,150 190,150 300,150 110,60" fill="#00000022"/>'
             '<line x1="110" y1="60" x2="110" y2="150" stroke="#c0504d" stroke-dasharray="4 3"/>'
             '<text x="118" y="110" font-size="13" fill="#c0504d">高</text>'
             '<line x1="110" y1="165" x2="300" y2="165" stroke="#2f6f9f"/>'
             '<text x="205" y="178" font-size="13" fill="#2f6f9f" text-anchor="middle">影长</text>'
             '<line x1="300" y1="120" x2="300" y2="150" stroke="#6b4f3a" stroke-width="3"/>'
             '<line x1="300" y1="150" x2="330" y2="150" stroke="#555" stroke-width="3"/>'
             '<circle cx="30" cy="24" r="14" fill="#f9c74f"/>')
    return svg(340, 180, inner, "金字塔、木棍和它们的影子")


def caochong():
    inner = ('<rect x="0" y="95" width="320" height="65" fill="#9fd3f0"/>'
             '<path d="M60 80 h200 l-30 35 h-140 z" fill="#a0522d"/>'
             '<line x1="80" y1="96" x2="240" y2="96" stroke="#e63946" stroke-width="3" stroke-dasharray="6 4"/>'
             '<text x="244" y="92" font-size="13" fill="#e63946">记号</text>'
             '<ellipse cx="150" cy="58" rx="48" ry="26" fill="#9e9e9e"/>'
             '<rect x="112" y="66" width="12" height="18" fill="#9e9e9e"/><rect x="170" y="66" width="12" height="18" fill="#9e9e9e"/>'
             '<circle cx="196" cy="48" r="16" fill="#9e9e9e"/><path d="M208 54 q14 10 6 28" stroke="#9e9e9e" stroke-width="7" fill="none"/>'
             '<circle cx="200" cy="44" r="2.5" fill="#333"/>')
    return svg(320, 160, inner, "大象站在船上，船边画着记号")


def story_pictures():
    return {"cover": cover(), "qiqiao": qiqiao(), "maili": maili(), "cipin": cipin(),
            "jinzita": jinzita(), "caochong": caochong()}
