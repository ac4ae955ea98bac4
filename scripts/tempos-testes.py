#!/usr/bin/env python3
"""The seconds of the last CTest run summed by test program, from a build folder.

    tempos-testes.py [BUILD]      (default build/)

Each GoogleTest case is a CTest test of its own (tests/test_*[1]_tests.cmake name them); the
benchmarks' smoke runs (fumaca_bench_*) are summed as one line. Seconds are CTest's per test,
so with -j N they add up to about N times the wall time.
"""
import collections
import glob
import os
import re
import sys

build = sys.argv[1] if len(sys.argv) > 1 else "build"
programa = {}
for f in glob.glob(os.path.join(build, "tests", "*_tests.cmake")):
    nome = os.path.basename(f).split("[")[0]
    with open(f, encoding="utf-8", errors="replace") as arq:
        for m in re.finditer(r"add_test\(\[=\[(.*?)\]=\]", arq.read()):
            programa[m.group(1)] = nome
soma, quantos = collections.Counter(), collections.Counter()
logs = glob.glob(os.path.join(build, "Testing", "Temporary", "LastTest*.log"))
if not logs:
    sys.exit(f"sem Testing/Temporary/LastTest.log em {build}")
atual = None
with open(max(logs, key=os.path.getmtime), encoding="utf-8", errors="replace") as arq:
    for linha in arq:
        m = re.match(r"\d+/\d+ Test: (.*)", linha)
        if m:
            atual = m.group(1).strip()
            continue
        m = re.match(r"Test time =\s*([\d.]+) sec", linha)
        if m and atual:
            p = programa.get(atual, "fumaca_bench_*" if atual.startswith("fumaca_") else atual)
            soma[p] += float(m.group(1))
            quantos[p] += 1
            atual = None
print("| test program | tests | seconds (sum) |")
print("|---|---|---|")
for p, s in soma.most_common():
    print(f"| {p} | {quantos[p]} | {s:.0f} |")
print(f"| all | {sum(quantos.values())} | {sum(soma.values()):.0f} |")
