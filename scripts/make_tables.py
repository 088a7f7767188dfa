#!/usr/bin/env python3
"""Writes the character tables resources/tables/Str1 and resources/tables/Str2.

Run once from the repository root; the bytes it writes are committed and kept
byte-exact. Each table: one row per line, "find~$XX,;" + CR LF, in the order
below, Windows-1251 bytes, ended by a zero byte. Str2 holds the complement of
every Str1 code. The space row's find text is written backslash, space,
backslash so that trimming keeps the space.
"""
import pathlib

# (character, common-cathode code), in table order.
ROWS = """
0 3F  1 06  2 5B  3 4F  4 66  5 6D  6 7D  7 07  8 7F  9 6F
A 77  B 7C  C 39  D 5E  E 79  F 71  G 3D  H 76  I 06  J 1E
K 75  L 38  M 37  N 54  O 3F  P 73  Q BF  R 50  S 6D  T 78
U 3E  V 3E  W 3E  X 76  Y 6E  Z 5B  [ 39  ] 0F  SPACE 00  ! 06
" 22  $ 6D  % 52  & 00  ' 02  ( 39  ) 0F  * 63  + 00  , 80
- 40  . 80  / 52  : 48  < 58  = 48  > 4C  ? 53  @ 5F  ^ 01
_ 08  a DC  b 7C  c 58  d 5E  e 79  f 71  g 6F  h 74  i 04
j 0C  k 75  l 18  m 54  n 54  o 5C  p 73  q 67  r 50  s 6D
t 78  u 1C  v 1C  w 1C  x 76  y 6E  z 5B
А 77  Б 7D  В 7F  Г 31  Д 5E  Е 79  Ё 79  Ж 76  З 4F  И 3E
Й 1D  К 75  Л 37  М 37  Н 76  О 3F  П 37  Р 73  С 39  Т 78
У 6E  Ф 71  Х 76  Ц BE  Ч 66  Ш 3E  Щ BE  Ъ 7C  Ы 7E  Ь 7C
Э 4F  Ю 7F  Я 77
а DC  б 7D  в 7F  г 50  д 5E  е 79  ё 79  ж 76  з 4F  и 1C
й 1D  к 75  л 54  м 54  н 76  о 5C  п 54  р 73  с 58  т 78
у 6E  ф 71  х 76  ц 9C  ч 66  ш 1C  щ 9C  ъ 7C  ы 7E  ь 7C
э 4F  ю 7F  я 77
"""


def rows():
    words = ROWS.split()
    pairs = list(zip(words[0::2], words[1::2]))
    assert len(pairs) == 153, len(pairs)
    return [(" " if char == "SPACE" else char, int(code, 16)) for char, code in pairs]


def table_bytes(invert):
    out = bytearray()
    for char, code in rows():
        find = "\\ \\" if char == " " else char
        if invert:
            code = 0xFF - code
        out += f"{find}~${code:02X},;\r\n".encode("cp1251")
    out += b"\0"
    return bytes(out)


def main():
    folder = pathlib.Path(__file__).resolve().parent.parent / "resources" / "tables"
    folder.mkdir(parents=True, exist_ok=True)
    (folder / "Str1").write_bytes(table_bytes(invert=False))
    (folder / "Str2").write_bytes(table_bytes(invert=True))


if __name__ == "__main__":
    main()
