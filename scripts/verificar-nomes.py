#!/usr/bin/env python3
"""File-local names that two units of one target both define.

Every target is compiled in unity batches, so two units of one target whose file-local names
(anonymous namespaces, `static` at namespace scope) are equal fail to compile on the day a new
file moves the batch boundaries and puts them in one batch. This reads the sources and names
every such pair at once, whatever the batches are today, without compiling anything.

    verificar-nomes.py --unity BUILD       the targets of a configured build folder (its
                                           Unity/unity_*_cxx.cxx files list every unit)
    verificar-nomes.py PASTA...            each folder's .cpp files (recursive) as one target

What counts as a file-local name (qualified by the named namespaces around it):
classes, structs, unions and enums defined (with an unscoped enum's enumerators), functions, variables, constants, type aliases
(`using X =`, `typedef`) and what a macro invocation at that level names first (its first
identifier argument). Declared in an anonymous namespace (at any depth) or `static` at
namespace scope. Names reached only through a macro's expansion are not seen. Overloads are
reported too: in one batch they silently change what a call resolves to.
Exit code 1 (and one line per name) when a name repeats, 0 otherwise.
"""
import os
import re
import sys
from collections import defaultdict

TOKEN = re.compile(r"""
    (?P<id>[A-Za-z_]\w*)
  | (?P<num>\.?\d(?:[\w.']|[eEpP][+-])*)
  | (?P<op>::|->|\[\[|\]\]|[{}()\[\];,<>=:~*&.#?!+\-/%^|])
""", re.X)

CLASSE = {"class", "struct", "union", "enum"}
IGNORAR_INICIO = {"template", "inline", "constexpr", "const", "static", "extern", "thread_local",
                  "volatile", "mutable", "consteval", "constinit", "unsigned", "signed", "typename"}
MACRO = re.compile(r"^[A-Z][A-Z0-9_]*$")


def dentro_de_numero(saida):
    """True when the text so far ends in a number (1'000 is a number, u'x' a character)."""
    k = len(saida)
    while k > 0 and (saida[k - 1].isalnum() or saida[k - 1] in "_."):
        k -= 1
    return k < len(saida) and saida[k].isdigit()


def limpar(texto):
    """Source text without comments, literals and preprocessor lines (literals become "")."""
    saida = []
    i, n = 0, len(texto)
    inicio_linha = True
    while i < n:
        c = texto[i]
        if inicio_linha and c in " \t":
            saida.append(c)
            i += 1
            continue
        if inicio_linha and c == "#":
            # a directive, with its continuation lines
            while i < n and texto[i] != "\n":
                if texto[i] == "\\" and i + 1 < n and texto[i + 1] == "\n":
                    i += 2
                    continue
                if texto.startswith("/*", i):
                    fim = texto.find("*/", i + 2)
                    i = n if fim < 0 else fim + 2
                    continue
                if texto.startswith("//", i):
                    while i < n and texto[i] != "\n":
                        i += 1
                    break
                i += 1
            continue
        inicio_linha = False
        if c == "\n":
            saida.append(c)
            inicio_linha = True
            i += 1
        elif texto.startswith("//", i):
            while i < n and texto[i] != "\n":
                i += 1
        elif texto.startswith("/*", i):
            fim = texto.find("*/", i + 2)
            i = n if fim < 0 else fim + 2
            saida.append(" ")
        elif c == "R" and texto.startswith('R"', i) and not (saida and (saida[-1].isalnum() or saida[-1] == "_")):
            m = re.compile(r'R"([^(\s]*)\(').match(texto, i)
            if m:
                fim = texto.find(")" + m.group(1) + '"', m.end())
                i = n if fim < 0 else fim + len(m.group(1)) + 2
                saida.append('""')
                continue
            saida.append(c)
            i += 1
        elif c in "\"'":
            if c == "'" and dentro_de_numero(saida):
                # a digit separator (1'000)
                saida.append(" ")
                i += 1
                continue
            j = i + 1
            while j < n and texto[j] != c:
                j += 2 if texto[j] == "\\" else 1
            i = j + 1
            saida.append('""')
        else:
            saida.append(c)
            i += 1
    return "".join(saida)


def tokenizar(texto):
    # a literal became "", which the pattern skips: a marker token stands for it
    limpo = limpar(texto).replace('""', " __literal__ ")
    return [m.group(0) for m in TOKEN.finditer(limpo)]


def pular(tks, i, abre, fecha):
    """Index after the bracket that closes the one at i."""
    prof = 0
    n = len(tks)
    while i < n:
        if tks[i] == abre:
            prof += 1
        elif tks[i] == fecha:
            prof -= 1
            if prof == 0:
                return i + 1
        i += 1
    return n


def identificador(t):
    return t is not None and re.match(r"^[A-Za-z_]\w*$", t) is not None and t != "__literal__"


def sem_template(decl):
    """The declaration without its template<...> heads and attributes."""
    r = []
    i = 0
    while i < len(decl):
        t = decl[i]
        if t == "template" and i + 1 < len(decl) and decl[i + 1] == "<":
            prof = 0
            j = i + 1
            while j < len(decl):
                if decl[j] == "<":
                    prof += 1
                elif decl[j] == ">":
                    prof -= 1
                    if prof == 0:
                        break
                j += 1
            i = j + 1
            continue
        if t == "[[":
            while i < len(decl) and decl[i] != "]]":
                i += 1
            i += 1
            continue
        if t in ("alignas", "__attribute__", "alignof") and i + 1 < len(decl) and decl[i + 1] == "(":
            i = pular(decl, i + 1, "(", ")")
            continue
        r.append(t)
        i += 1
    return r


def nome_antes_de_parenteses(decl):
    """The name of a function (or of a variable initialised with parentheses)."""
    prof_ang = 0
    for k, t in enumerate(decl):
        if t == "<":
            prof_ang += 1
        elif t == ">":
            prof_ang = max(0, prof_ang - 1)
        elif t == "(" and prof_ang == 0:
            if k > 0 and decl[k - 1] == "operator":
                return None
            if k > 1 and decl[k - 2] == "operator":
                return None
            ant = decl[k - 1] if k > 0 else None
            if identificador(ant):
                # a qualified name (X::f) defines a member of something else, not a local name
                if k > 1 and decl[k - 2] == "::":
                    return None
                return ant
            return None
    return None


BASICOS = {"int", "char", "long", "short", "double", "float", "bool", "unsigned", "signed", "void",
           "auto", "wchar_t", "char8_t", "char16_t", "char32_t", "const", "volatile"}


def assinatura(decl, nome):
    """The parameter types of a function (names and default values dropped): f(int,const QString&)."""
    k = decl.index(nome)
    while k < len(decl) and decl[k] != "(":
        k += 1
    fim = pular(decl, k, "(", ")")
    params, atual, prof = [], [], 0
    for t in decl[k + 1:fim - 1] + [","]:
        if t in "([{<":
            prof += 1
        elif t in ")]}>":
            prof -= 1
        if t == "," and prof == 0:
            params.append(atual)
            atual = []
        else:
            atual.append(t)
    tipos = []
    for p in params:
        if "=" in p:
            p = p[:p.index("=")]
        while p and p[-1] == "[":
            p = p[:-1]
        if len(p) > 1 and identificador(p[-1]) and p[-1] not in BASICOS and p[-2] != "::":
            p = p[:-1]
        tipos.append(" ".join(p))
    if tipos == ["void"]:
        tipos = []
    return ",".join(tipos)


def nomes_de_variaveis(decl):
    """The declarators of a variable declaration: a, b of `const int a = 1, b = 2`."""
    nomes = []
    prof = 0
    ang = 0
    no_inicializador = False
    ultimo = None
    k = 0
    while k < len(decl):
        t = decl[k]
        if t in "([{":
            if not no_inicializador and t in "[(" and prof == 0 and ultimo and ang == 0:
                if t == "(":
                    nomes.append(ultimo)
                    no_inicializador = True
                    ultimo = None
            prof += 1
        elif t in ")]}":
            prof -= 1
        elif prof == 0 and not no_inicializador and t == "<":
            ang += 1
        elif prof == 0 and not no_inicializador and t == ">":
            ang = max(0, ang - 1)
        elif prof == 0 and ang == 0 and t == "=" and not no_inicializador:
            if ultimo:
                nomes.append(ultimo)
            no_inicializador = True
            ultimo = None
        elif prof == 0 and ang == 0 and t == ",":
            if not no_inicializador and ultimo:
                nomes.append(ultimo)
            no_inicializador = False
            ultimo = None
        elif prof == 0 and not no_inicializador and identificador(t):
            ultimo = t if not (k > 0 and decl[k - 1] == "::") else None
        k += 1
    if not no_inicializador and ultimo:
        nomes.append(ultimo)
    return nomes


def primeiros_de_cada_item(corpo):
    """The first identifier of each comma-separated item: the enumerators of an enum's body."""
    nomes, prof, inicio = [], 0, True
    for t in corpo:
        if t in "([{":
            prof += 1
        elif t in ")]}":
            prof -= 1
        elif prof == 0 and t == ",":
            inicio = True
        elif inicio and prof == 0 and identificador(t):
            nomes.append(t)
            inicio = False
    return nomes


class Leitor:
    """Walks the tokens of one unit and collects its file-local names."""

    def __init__(self, tks):
        self.tks = tks
        self.nomes = set()   # (name, parameter types) for a function, (name, None) otherwise

    def ler(self):
        self.escopo(0, [], False)
        return self.nomes

    def guardar(self, caminho, nome, assinatura=None):
        if nome and identificador(nome):
            self.nomes.add(("::".join(caminho + [nome]), assinatura))

    def escopo(self, i, caminho, local):
        """Reads namespace-level declarations from i up to the closing brace; returns the index after it."""
        tks = self.tks
        n = len(tks)
        while i < n:
            t = tks[i]
            if t == "}":
                return i + 1
            if t == ";":
                i += 1
                continue
            if t == "namespace":
                j = i + 1
                nomes_ns = []
                while j < n and tks[j] not in ("{", ";", "="):
                    if identificador(tks[j]) and tks[j] != "inline":
                        nomes_ns.append(tks[j])
                    j += 1
                if j < n and tks[j] == "{":
                    if nomes_ns:
                        i = self.escopo(j + 1, caminho + nomes_ns, local)
                    else:
                        i = self.escopo(j + 1, caminho, True)
                    continue
                # namespace alias
                if local and nomes_ns:
                    self.guardar(caminho, nomes_ns[0])
                while j < n and tks[j] != ";":
                    j += 1
                i = j + 1
                continue
            if t == "extern" and i + 2 < n and tks[i + 1] == "__literal__" and tks[i + 2] == "{":
                i = self.escopo(i + 3, caminho, local)
                continue
            if MACRO.match(t) and i + 1 < n and tks[i + 1] == "(":
                fim = pular(tks, i + 1, "(", ")")
                args = tks[i + 2:fim - 1]
                if local and args:
                    if t in ("TEST", "TEST_F", "TEST_P", "TYPED_TEST") and len(args) >= 3:
                        self.guardar(caminho, args[0] + "_" + args[2] + "_Test")
                    elif identificador(args[0]):
                        self.guardar(caminho, args[0])
                i = fim
                if i < n and tks[i] == "{":
                    i = pular(tks, i, "{", "}")
                elif i < n and tks[i] == ";":
                    i += 1
                continue
            i = self.declaracao(i, caminho, local)
        return n

    def declaracao(self, i, caminho, local):
        """Reads one declaration at namespace level; returns the index after it."""
        tks = self.tks
        n = len(tks)
        decl = []
        enumeradores = []
        estatico = False
        corpo_funcao = False
        while i < n:
            t = tks[i]
            if t == ";":
                i += 1
                break
            if t == "}":
                break
            if t == "(" or t == "[":
                fecha = ")" if t == "(" else "]"
                fim = pular(tks, i, t, fecha)
                decl.extend(tks[i:fim])
                i = fim
                continue
            if t == "{":
                limpa = sem_template(decl)
                eh_classe = any(x in CLASSE for x in limpa[:3]) and "=" not in limpa and "(" not in limpa
                fim = pular(tks, i, "{", "}")
                if eh_classe:
                    k = next(j for j, x in enumerate(limpa) if x in CLASSE)
                    if limpa[k] == "enum" and not (k + 1 < len(limpa) and limpa[k + 1] in ("class", "struct")):
                        # the enumerators of an unscoped enum are names of the namespace around it
                        enumeradores.extend(primeiros_de_cada_item(tks[i + 1:fim - 1]))
                    decl.extend(["{", "}"])
                    i = fim
                    continue
                tem_igual = any(x == "=" for x in limpa)
                if not tem_igual and "(" in limpa:
                    # a function body: the declaration ends here
                    corpo_funcao = True
                    i = fim
                    break
                decl.extend(tks[i:fim])
                i = fim
                continue
            decl.append(t)
            i += 1
        if not decl:
            return i
        limpa = sem_template(decl)
        if limpa and limpa[0] == "static" or "static" in limpa[:3]:
            estatico = True
        if not (local or estatico):
            return i
        if not limpa:
            return i
        if limpa[0] == "using":
            if len(limpa) > 2 and identificador(limpa[1]) and limpa[2] == "=":
                self.guardar(caminho, limpa[1])
            return i
        if limpa[0] in ("static_assert", "friend", "asm"):
            return i
        if limpa[0] == "typedef":
            nomes = nomes_de_variaveis(limpa[1:])
            for nome in nomes:
                self.guardar(caminho, nome)
            return i
        # class, struct, union, enum: its name when it is defined here, then its declarators
        k = 0
        while k < len(limpa) and limpa[k] in IGNORAR_INICIO:
            k += 1
        if k < len(limpa) and limpa[k] in CLASSE:
            j = k + 1
            if j < len(limpa) and limpa[j] in ("class", "struct"):
                j += 1
            nome = limpa[j] if j < len(limpa) and identificador(limpa[j]) else None
            if "{" in limpa:
                self.guardar(caminho, nome)
                for e in enumeradores:
                    self.guardar(caminho, e)
                depois = limpa[limpa.index("{") + 2:]
                for v in nomes_de_variaveis(depois):
                    self.guardar(caminho, v)
            return i
        if corpo_funcao or ("(" in limpa and "=" not in limpa[:limpa.index("(")]):
            nome = nome_antes_de_parenteses(limpa)
            if nome:
                self.guardar(caminho, nome, assinatura(limpa, nome))
            # a definition, a prototype or a variable initialised with parentheses: one name
            return i
        for nome in nomes_de_variaveis(limpa):
            self.guardar(caminho, nome)
        return i


def nomes_locais(caminho):
    with open(caminho, encoding="utf-8", errors="replace") as f:
        return Leitor(tokenizar(f.read())).ler()


def alvos_da_build(pasta):
    alvos = {}
    for raiz, _dirs, arquivos in os.walk(pasta):
        if os.path.basename(raiz) != "Unity":
            continue
        alvo = os.path.basename(os.path.dirname(raiz))
        if alvo.endswith(".dir"):
            alvo = alvo[:-4]
        for a in sorted(arquivos):
            if not re.match(r"unity_\d+_cxx\.cxx$", a):
                continue
            with open(os.path.join(raiz, a), encoding="utf-8") as f:
                for linha in f:
                    m = re.match(r'#include "(.*)"', linha.strip())
                    # a batch file left from an earlier configuration may name a file since removed
                    if m and os.path.isfile(m.group(1)) and m.group(1) not in alvos.setdefault(alvo, []):
                        alvos[alvo].append(m.group(1))
    return alvos


def alvos_das_pastas(pastas):
    alvos = {}
    for p in pastas:
        fontes = []
        for raiz, _dirs, arquivos in os.walk(p):
            fontes += [os.path.join(raiz, a) for a in arquivos if a.endswith(".cpp")]
        alvos[p] = sorted(fontes)
    return alvos


def main(argv):
    if len(argv) >= 2 and argv[0] == "--unity":
        alvos = alvos_da_build(argv[1])
        if not alvos:
            print(f"nenhum alvo em lotes em {argv[1]}", file=sys.stderr)
            return 2
    elif argv and not argv[0].startswith("-"):
        alvos = alvos_das_pastas(argv)
    else:
        print(__doc__, file=sys.stderr)
        return 2
    raiz = os.getcwd()
    cache = {}
    repetidos = []
    for alvo in sorted(alvos):
        # name -> [(file, parameter types or None)]
        onde = defaultdict(list)
        for fonte in alvos[alvo]:
            if fonte not in cache:
                cache[fonte] = nomes_locais(fonte)
            for nome, assin in cache[fonte]:
                onde[nome].append((fonte, assin))
        for nome in sorted(onde):
            usos = onde[nome]
            arquivos = []
            for a, (fonte_a, assin_a) in enumerate(usos):
                for fonte_b, assin_b in usos[a + 1:]:
                    # two overloads of a function (other parameter types) live together in one batch
                    if fonte_a != fonte_b and (assin_a is None or assin_b is None or assin_a == assin_b):
                        for f in (fonte_a, fonte_b):
                            if f not in arquivos:
                                arquivos.append(f)
            if arquivos:
                lista = ", ".join(os.path.relpath(f, raiz) for f in arquivos)
                repetidos.append(f"{alvo}: {nome} em {lista}")
    for r in repetidos:
        print(r)
    return 1 if repetidos else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
