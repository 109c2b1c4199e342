"""Tables that are computed, never typed: the 乘法口诀 and the primes below 100."""

DIGITS = "零一二三四五六七八九"


def chinese_product(n):
    """How a 口诀 says a product: 一十 for 10, 十二 for 12, 二十五 for 25."""
    tens, ones = divmod(n, 10)
    if tens == 0:
        return DIGITS[ones]
    head = "十" if tens == 1 and ones else DIGITS[tens] + "十"
    return head + (DIGITS[ones] if ones else "")


def koujue(a, b):
    """The rhyme for a × b with a ≤ b: 得 joins the factors to a one-digit product."""
    product = a * b
    return DIGITS[a] + DIGITS[b] + ("得" if product < 10 else "") + chinese_product(product)


def koujue_table():
    """Rows 1..9; row b holds the rhymes a × b for a = 1..b."""
    rows = []
    for b in range(1, 10):
        cells = "".join('<td><span class="eq">%d×%d＝%d</span><br><b>%s</b></td>' % (a, b, a * b, koujue(a, b))
                        for a in range(1, b + 1))
        rows.append("<tr>%s</tr>" % cells)
    return '<div class="wide"><table class="kj">%s</table></div>' % "".join(rows)


def primes_below(n):
    """Sieve of Eratosthenes: the primes smaller than n."""
    crossed = [False] * n
    primes = []
    for k in range(2, n):
        if not crossed[k]:
            primes.append(k)
            for m in range(k * k, n, k):
                crossed[m] = True
    return primes


def hundred_chart():
    """1..100 in ten rows; primes stand out, 1 is neither prime nor composite."""
    primes = set(primes_below(101))
    rows = []
    for r in range(10):
        cells = []
        for c in range(1, 11):
            k = r * 10 + c
            cls = ' class="p"' if k in primes else (' class="one"' if k == 1 else "")
            cells.append("<td%s>%d</td>" % (cls, k))
        rows.append("<tr>%s</tr>" % "".join(cells))
    return '<div class="wide"><table class="hc">%s</table></div>' % "".join(rows)
