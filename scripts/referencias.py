#!/usr/bin/env python3
"""Writes docs/referencias.md: who owns and who writes each table, who owns and who calls each
server function, and which files and tests make each window of a menu key.

    referencias.py [--raiz DIR]               writes DIR/docs/referencias.md (DIR: the clone)
    referencias.py [--raiz DIR] --verificar   exits 1, naming the first differing line, when
                                              the committed file differs from what it generates

It reads, as text and nothing else:
  - db/migrations/*.sql: `create table` (the table's first migration), `alter table`,
    `create index ... on`, `create trigger ... on` (the migrations that change it), and the
    server functions and triggers defined there;
  - src/**/README.md: the "Tables it owns" list (each table's owner: exactly one module lists
    it, else the script stops naming the table) and "Server functions it owns";
  - db/functions/*.sql, the migrations' functions and src/**/*.cpp|.h, cut into function bodies:
    `insert into`, `update`, `delete from` of each table in a body (its writers; a trigger's
    function that sets `new.<column>` writes the table the trigger fires on) and the calls of
    each server function, by `name(` or by its name alone in a string;
  - src/**/*.cpp: `RegistrarRotina<TClasse>(...)` and the key tables the registrations walk
    (menu key -> window class), the class's header, the units defining its methods, the
    module's files its units include (panels and services), and the tests naming the key or
    the class.
The output depends on the files alone (sorted, no dates), so CI can compare it.
"""
import argparse
import os
import re
import sys

SAIDA = os.path.join('docs', 'referencias.md')

IDENT = r'[a-z_][a-z0-9_]*'
# a table or view, with its schema when it is not public (sd.vw_fat)
NOME = r'(?:public\.)?((?:(?!public\.)[a-z_][a-z0-9_]*\.)?[a-z_][a-z0-9_]*)'
RE_CREATE_TABLE = re.compile(r'\bcreate\s+(?:unlogged\s+)?table\s+(?:if\s+not\s+exists\s+)?' + NOME + r'\s*\(')
RE_CREATE_VIEW = re.compile(r'\bcreate\s+(?:or\s+replace\s+)?(?:materialized\s+)?view\s+(?:if\s+not\s+exists\s+)?' + NOME + r'\b')
RE_ALTER_TABLE = re.compile(r'\balter\s+table\s+(?:if\s+exists\s+)?(?:only\s+)?' + NOME + r'\b')
RE_INDEX_ON = re.compile(r'\bcreate\s+(?:unique\s+)?index\s+(?:concurrently\s+)?(?:if\s+not\s+exists\s+)?(?:' + IDENT + r'\s+)?on\s+(?:only\s+)?' + NOME + r'\b')
RE_TRIGGER_ON = re.compile(r'\bcreate\s+(?:or\s+replace\s+)?(?:constraint\s+)?trigger\s+' + IDENT + r'[^;]*?\bon\s+' + NOME + r'\b')
RE_ESCRITA = re.compile(r'\b(?:insert\s+into|update|delete\s+from)\s+(?:only\s+)?' + NOME + r'\b')
RE_FUNCAO = re.compile(r'\bcreate\s+(?:or\s+replace\s+)?(?:function|procedure)\s+(?:public\.)?(' + IDENT + r')\s*\(')
RE_DOLAR = re.compile(r'\$([a-z_0-9]*)\$')
# create trigger NAME before|after|instead of EVENTS on TABLE ... execute function|procedure F(
RE_TRIGGER = re.compile(r'\bcreate\s+(?:or\s+replace\s+)?(?:constraint\s+)?trigger\s+(' + IDENT + r')\s+(before|after|instead\s+of)\b'
                        r'[^;]*?\bon\s+' + NOME + r'\b[^;]*?\bexecute\s+(?:function|procedure)\s+(?:public\.)?(' + IDENT + r')\s*\(')
# statements that name a function without calling it
RE_NOMEIA_FUNCAO = re.compile(r'\b(?:drop|alter|comment\s+on|grant\b[^;]*?\bon|revoke\b[^;]*?\bon)\s+(?:function|procedure)\b[^;]*;')
RE_NOVA_COLUNA = re.compile(r'\bnew\s*\.\s*' + IDENT + r'\s*:=')
RE_COMENTARIO_SQL = re.compile(r'--[^\n]*')
RE_SECAO = re.compile(r'^##\s+(.*)$')
RE_README_TABELAS = re.compile(r'^- `(\d{4}_[^`]+\.sql)`:\s*(.*)$')
RE_NOME_CRASE = re.compile(r'`([a-z_][a-z0-9_]*)`')
# an item of an owner's list: the table first, with its schema when it is not public
RE_ITEM_TABELA = re.compile(r'^\s*`((?:[a-z_][a-z0-9_]*\.)?[a-z_][a-z0-9_]*)`')
RE_README_FUNCAO = re.compile(r'^- `(' + IDENT + r')`')
RE_REGISTRO = re.compile(r'RegistrarRotina<\s*([A-Za-z_][A-Za-z0-9_:]*)\s*>\s*\(\s*([^,)]*)')
RE_REGISTRO_CLASSE = re.compile(r'RegistrarRotina\(\s*([^,]+),\s*(QStringLiteral\("([A-Za-z_][A-Za-z0-9_]*)"\)|QString::fromLatin1\(([^)]*)\)|QStringLiteral\("T"\)\s*\+\s*[^,]+)\s*,')
RE_LITERAL_CHAVE = re.compile(r'QStringLiteral\(\s*"([a-z0-9_]+)"|QString::fromLatin1\(\s*"([a-z0-9_]+)"|^"([a-z0-9_]+)"$')
RE_PAR_CHAVE_CLASSE = re.compile(r'\{\s*"([a-z0-9_]+)"\s*,\s*"(T[A-Za-z0-9_]+)"')
RE_CONST_CHAVE = re.compile(r'\b([A-Z][A-Za-z0-9_]*)\s*(?:=|\()\s*(?:QStringLiteral\()?\s*"([a-z0-9_]+)"')
RE_CLASSE_CRASE = re.compile(r'`(T[A-Za-z0-9_]+)`')
RE_INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)


def ler(caminho):
    with open(caminho, encoding='utf-8', errors='replace') as f:
        return f.read()


def arquivos(raiz, pasta, extensoes):
    base = os.path.join(raiz, pasta)
    saida = []
    for atual, pastas, nomes in os.walk(base):
        pastas.sort()
        for n in sorted(nomes):
            if n.endswith(extensoes):
                saida.append(os.path.relpath(os.path.join(atual, n), raiz).replace(os.sep, '/'))
    return saida


def sem_comentarios_cpp(texto):
    # comments out, string literals kept (the SQL lives in them)
    saida, i, n = [], 0, len(texto)
    while i < n:
        c = texto[i]
        if c == '/' and i + 1 < n and texto[i + 1] == '/':
            j = texto.find('\n', i)
            i = n if j < 0 else j
        elif c == '/' and i + 1 < n and texto[i + 1] == '*':
            j = texto.find('*/', i + 2)
            i = n if j < 0 else j + 2
        elif c == '"':
            j = i + 1
            while j < n and texto[j] != '"':
                j += 2 if texto[j] == '\\' else 1
            saida.append(texto[i:j + 1])
            i = j + 1
        elif c == "'" and i + 2 < n:
            j = i + 1
            while j < n and texto[j] != "'" and j - i < 4:
                j += 2 if texto[j] == '\\' else 1
            saida.append(texto[i:j + 1])
            i = j + 1
        else:
            saida.append(c)
            i += 1
    return ''.join(saida)


def pedacos_sql(texto):
    """The function bodies of an SQL text (lower case, comments out) and what lies outside them:
    [(name or None, text)]. A body is the dollar-quoted text after `create function name(`; the
    definitions' own headers and the statements that only name a function are left out."""
    pedacos, fora, fim = [], [], 0
    for m in RE_FUNCAO.finditer(texto):
        if m.start() < fim:
            continue   # a `create function` written inside another body
        d = RE_DOLAR.search(texto, m.end())
        ponto = texto.find(';', m.end())
        if not d or (0 <= ponto < d.start()):
            continue
        marca = d.group(0)
        corpo_fim = texto.find(marca, d.end())
        if corpo_fim < 0:
            continue
        fora.append(texto[fim:m.start()])
        pedacos.append((m.group(1), texto[d.end():corpo_fim]))
        fim = corpo_fim + len(marca)
    fora.append(texto[fim:])
    resto = RE_NOMEIA_FUNCAO.sub(' ', ' '.join(fora))
    resto = RE_TRIGGER.sub(' ', resto)
    return pedacos, resto


# the tokens of a C++ text (comments out) that the function cutter looks at: strings and
# character literals (skipped whole), numbers (their digit separators are no quotes), braces
# and semicolons
RE_TOKEN_CPP = re.compile(r'"(?:\\.|[^"\\\n])*"|\b\d[\w\']*|\'(?:\\.|[^\'\\\n]){1,8}\'|[{};]')
RE_ESCOPO_CPP = re.compile(r'\b(namespace|class|struct|union|enum)\b\s*(?:class\s+)?([A-Za-z_]\w*)?|\bextern\s+"C"')
RE_NOME_FUNCAO_CPP = re.compile(r'((?:[A-Za-z_~][\w]*\s*(?:<[^()]*>)?\s*::\s*)*(?:operator\s*\S+|~?[A-Za-z_]\w*))\s*$')
RE_FIM_ESPECIFICADORES = re.compile(r'(?:\s*\b(?:const|override|final|noexcept|mutable|volatile)\b|\s*&&?)*\s*$')
RE_STRING_CPP = re.compile(r'"(?:\\.|[^"\\\n])*"')


def _sem_template(decl):
    """The declaration without its `template <...>` heads (strings emptied)."""
    decl = RE_STRING_CPP.sub('""', decl)
    while True:
        m = re.search(r'\btemplate\s*<', decl)
        if not m:
            return decl
        i, nivel = m.end(), 1
        while i < len(decl) and nivel:
            nivel += {'<': 1, '>': -1}.get(decl[i], 0)
            i += 1
        decl = decl[:m.start()] + ' ' + decl[i:]


def _primeiro_parentese(decl):
    """The `(` that opens a function's parameters: the first one after a name and outside
    template arguments; -1 when there is none."""
    angulos = 0
    for i, c in enumerate(decl):
        if c == '<' and decl[i - 1:i + 1] != '<<' and decl[i:i + 2] != '<<':
            angulos += 1
        elif c == '>' and decl[i - 1:i + 1] != '->' and angulos:
            angulos -= 1
        elif c == '(' and angulos == 0 and re.search(r'[\w~=!<>+\-*/\[\]]\s*$', decl[:i]):
            return i
    return decl.find('(')


def _topo_igual(decl):
    """True when `decl` holds an `=` outside parentheses before its first `(` (an initialised
    variable, a lambda kept in one)."""
    i = _primeiro_parentese(decl)
    cabeca = re.sub(r'\boperator\s*[^\s(]*', ' ', decl if i < 0 else decl[:i])
    return re.search(r'(?<![=!<>])=(?!=)', cabeca) is not None


def pedacos_cpp(texto):
    """The function bodies of a C++ text (comments out, strings kept) and what lies outside
    them: [(qualified name, text)], text. A function is a brace block opened, at namespace or
    class level, after a declaration with parentheses (its constructor's initialisers
    included); lambdas and blocks inside it are its own. Class members are named Class::name."""
    pedacos, fora = [], []
    pilha = []          # ('escopo', class name or '') | ('bloco', keep the declaration)
    decl_inicio = 0     # where the declaration at the current level began
    funcao = None       # (name, start) of the function being read
    ultimo = 0          # the end of the last function
    profundidade = 0
    for m in RE_TOKEN_CPP.finditer(texto):
        tok = m.group(0)
        if tok not in ('{', '}', ';'):
            continue
        if funcao:
            if tok == '{':
                profundidade += 1
            elif tok == '}':
                profundidade -= 1
                if profundidade == 0:
                    nome, inicio = funcao
                    pedacos.append((nome, texto[inicio:m.end()]))
                    ultimo = m.end()
                    funcao = None
                    decl_inicio = m.end()
            continue
        if tok == ';':
            if not pilha or pilha[-1][0] == 'escopo':
                decl_inicio = m.end()
            continue
        if tok == '}':
            if pilha:
                tipo, guarda = pilha.pop()
                if tipo == 'escopo' or not guarda:
                    decl_inicio = m.end()
            continue
        # an opening brace
        if pilha and pilha[-1][0] == 'bloco':
            pilha.append(('bloco', True))
            continue
        decl = _sem_template(texto[decl_inicio:m.start()])
        if decl.count('(') > decl.count(')'):
            # a lambda or an initialiser inside an expression (a constructor's initialisers)
            pilha.append(('bloco', True))
            continue
        esc = RE_ESCOPO_CPP.search(decl)
        parentese = _primeiro_parentese(decl)
        if esc and (parentese < 0 or esc.start() < parentese):
            nome = esc.group(2) if esc.group(1) in ('class', 'struct', 'union') else ''
            pilha.append(('escopo', nome or ''))
            decl_inicio = m.end()
            continue
        sem_esp = RE_FIM_ESPECIFICADORES.sub('', decl).rstrip()
        funcao_aqui = (parentese >= 0 and not _topo_igual(decl)
                       and (sem_esp.endswith((')', '}')) or re.search(r'\)\s*->', decl)))
        if not funcao_aqui:
            # a brace initialiser: of a member in a constructor's list, the declaration goes on
            pilha.append(('bloco', parentese >= 0 and not _topo_igual(decl)))
            continue
        n = RE_NOME_FUNCAO_CPP.search(decl[:parentese])
        nome = re.sub(r'\s+', '', n.group(1)) if n else '?'
        classes = [c for t, c in pilha if t == 'escopo' and c]
        if classes and '::' not in nome:
            nome = '::'.join(classes + [nome])
        # what stood before the declaration belongs to no function
        inicio = decl_inicio
        while inicio < m.start() and texto[inicio] in ' \t\r\n':
            inicio += 1
        fora.append(texto[ultimo:inicio])
        funcao = (nome, inicio)
        profundidade = 1
    fora.append(texto[ultimo:])
    return pedacos, ''.join(fora)


class Referencias:
    def __init__(self, raiz):
        self.raiz = raiz
        self.modulos = self._modulos()

    def _modulos(self):
        # the folders of src/ holding a README.md that owns tables or functions, deepest first
        mods = []
        for readme in arquivos(self.raiz, 'src', ('README.md',)):
            if os.path.basename(readme) == 'README.md':
                mods.append(os.path.dirname(readme)[len('src/'):])
        return sorted(mods, key=lambda m: (-m.count('/'), m))

    def modulo(self, caminho):
        if not caminho.startswith('src/'):
            return ''
        resto = caminho[len('src/'):]
        for m in self.modulos:
            if resto.startswith(m + '/'):
                return m
        return resto.split('/')[0]

    # --- owners ---------------------------------------------------------------------------
    def ler_readmes(self):
        """Each table's owners: the modules whose README lists it under "Tables it owns"
        (`- `NNNN_x.sql`: `table`, `other` (notes), ...`: each item begins with its table)."""
        self.listada, self.dono_funcao = {}, {}
        for m in sorted(self.modulos):
            caminho = os.path.join(self.raiz, 'src', m, 'README.md')
            secao = ''
            for linha in ler(caminho).splitlines():
                s = RE_SECAO.match(linha)
                if s:
                    secao = s.group(1).strip().lower()
                    continue
                if secao.startswith('tables it owns'):
                    t = RE_README_TABELAS.match(linha)
                    if t:
                        for item in re.sub(r'\([^)]*\)', '', t.group(2)).split(','):
                            nome = RE_ITEM_TABELA.match(item)
                            if nome and m not in self.listada.setdefault(nome.group(1), []):
                                self.listada[nome.group(1)].append(m)
                elif secao.startswith('server functions it owns'):
                    f = RE_README_FUNCAO.match(linha)
                    if f:
                        self.dono_funcao.setdefault(f.group(1), m)
                    elif 'defined in its migrations' in linha.lower():
                        for nome in RE_NOME_CRASE.findall(linha):
                            self.dono_funcao.setdefault(nome, m)

    def donos(self):
        """The owner of each table, and what keeps a table from having exactly one."""
        dono, problemas = {}, []
        for t in sorted(self.criada):
            mods = sorted(self.listada.get(t, []))
            if len(mods) == 1:
                dono[t] = mods[0]
            elif not mods:
                problemas.append('a tabela `%s` (criada por `%s`) não está na lista "Tables it owns" do README de '
                                 'nenhum módulo' % (t, self.criada[t]))
            else:
                problemas.append('a tabela `%s` está na lista "Tables it owns" de mais de um módulo: %s'
                                 % (t, ', '.join('`%s`' % m for m in mods)))
        for t in sorted(set(self.listada) - set(self.criada)):
            problemas.append('o README de %s lista `%s` em "Tables it owns", mas nenhuma migração a cria'
                             % (', '.join('`%s`' % m for m in sorted(self.listada[t])), t))
        return dono, problemas

    # --- migrations, function bodies and sources -------------------------------------------
    def ler_migracoes(self):
        self.criada, self.alterada, self.views = {}, {}, set()
        self.corpos = []          # (file, kind 'sql'|'cpp', function or None, text)
        self.funcao_arquivo = {}  # function -> the file of its body (db/functions first)
        self.gatilhos = []        # (trigger, timing, table, function, file)
        for mig in arquivos(self.raiz, 'db/migrations', ('.sql',)):
            nome = os.path.basename(mig)
            texto = RE_COMENTARIO_SQL.sub('', ler(os.path.join(self.raiz, mig)).lower())
            for t in RE_CREATE_TABLE.findall(texto):
                self.criada.setdefault(t, nome)
            for v in RE_CREATE_VIEW.findall(texto):
                self.criada.setdefault(v, nome)
                self.views.add(v)
            for rx in (RE_ALTER_TABLE, RE_INDEX_ON, RE_TRIGGER_ON):
                for t in rx.findall(texto):
                    self.alterada.setdefault(t, set()).add(nome)
            # a migration's own statements run once; its functions and triggers stay
            self._ler_sql(mig, texto, com_resto=False)

    def _ler_sql(self, arquivo, texto, com_resto):
        pedacos, resto = pedacos_sql(texto)
        for nome, corpo in pedacos:
            self.corpos.append((arquivo, 'sql', nome, corpo))
            atual = self.funcao_arquivo.get(nome)
            if atual is None or (arquivo.startswith('db/functions/') and not atual.startswith('db/functions/')):
                self.funcao_arquivo[nome] = arquivo
        if com_resto:
            self.corpos.append((arquivo, 'sql', None, resto))
        for nome, momento, tabela, funcao in RE_TRIGGER.findall(texto):
            self.gatilhos.append((nome, re.sub(r'\s+', ' ', momento), tabela, funcao, arquivo))

    def ler_fontes(self):
        self.fontes = {}
        for f in arquivos(self.raiz, 'src', ('.cpp', '.h')):
            self.fontes[f] = sem_comentarios_cpp(ler(os.path.join(self.raiz, f)))
            pedacos, resto = pedacos_cpp(self.fontes[f])
            for nome, corpo in pedacos:
                self.corpos.append((f, 'cpp', nome, corpo.lower()))
            self.corpos.append((f, 'cpp', None, resto.lower()))
        for f in arquivos(self.raiz, 'db/functions', ('.sql',)):
            self._ler_sql(f, RE_COMENTARIO_SQL.sub('', ler(os.path.join(self.raiz, f)).lower()), com_resto=True)
        self.testes = {}
        for pasta in ('tests', 'bench'):
            for f in arquivos(self.raiz, pasta, ('.cpp', '.h')):
                if not f.startswith('tests/scripts/'):   # the scripts' own fixture trees
                    self.testes[f] = ler(os.path.join(self.raiz, f))

    def funcoes_de_gatilho(self):
        tabelas = {}
        for nome, momento, tabela, funcao, arquivo in self.gatilhos:
            tabelas.setdefault(funcao, set()).add(tabela)
        return tabelas

    def escritores(self):
        """table -> {(file, kind, function or None)}: the bodies holding a write of it."""
        tabelas = set(self.criada)
        esc = {}
        for arquivo, tipo, nome, corpo in self.corpos:
            for t in RE_ESCRITA.findall(corpo):
                if t in tabelas:
                    esc.setdefault(t, set()).add((arquivo, tipo, nome))
        # a trigger's function run before the change that sets the new row's columns writes
        # the table the trigger fires on
        novos = {nome for arquivo, tipo, nome, corpo in self.corpos if tipo == 'sql' and nome and RE_NOVA_COLUNA.search(corpo)}
        for gatilho, momento, tabela, funcao, arquivo in self.gatilhos:
            if momento == 'before' and funcao in novos and tabela in tabelas:
                esc.setdefault(tabela, set()).add((self.funcao_arquivo.get(funcao, arquivo), 'sql', funcao))
        return esc

    def chamadores(self):
        """function -> {(file, kind, caller or None)} and {(trigger, table)}: the bodies that
        call it by `name(` or pass its name alone in a string, and the triggers that run it."""
        nomes = sorted(self.funcao_arquivo)
        cham = {n: set() for n in nomes}
        gat = {n: set() for n in nomes}
        if not nomes:
            return cham, gat
        alternativas = '|'.join(re.escape(n) for n in nomes)
        rx = re.compile(r'\b(' + alternativas + r')\s*\(|["\'](' + alternativas + r')["\']')
        for arquivo, tipo, nome, corpo in self.corpos:
            for chamada, em_texto in set(rx.findall(corpo)):
                n = chamada or em_texto
                if n != nome:
                    cham[n].add((arquivo, tipo, nome))
        for gatilho, momento, tabela, funcao, arquivo in self.gatilhos:
            if funcao in gat:
                gat[funcao].add((gatilho, tabela))
        return cham, gat

    def rotulos(self, lugares):
        """The page's words for a set of (file, kind, function or None): a server function by
        its name (a trigger's, with the tables it fires on), what lies outside any function by
        its file, a C++ file with the functions of it that do it."""
        de_gatilho = self.funcoes_de_gatilho()
        sql, cpp = set(), {}
        for arquivo, tipo, nome in lugares:
            if tipo == 'sql' and nome:
                sql.add(nome)
            else:
                cpp.setdefault(arquivo, set()).add(nome)
        saida = []
        for n in sorted(sql):
            if n in de_gatilho:
                saida.append('`%s` (trigger on %s)' % (n, ', '.join('`%s`' % t for t in sorted(de_gatilho[n]))))
            else:
                saida.append('`%s`' % n)
        for arquivo in sorted(cpp):
            nomes = ['`%s`' % n for n in sorted(x for x in cpp[arquivo] if x)]
            if None in cpp[arquivo]:
                nomes.append('outside a function')
            saida.append('`%s` (%s)' % (arquivo, ', '.join(nomes)))
        return saida

    # --- menu keys ------------------------------------------------------------------------
    def rotinas(self):
        chaves = {}
        constantes = {}
        for f, texto in self.fontes.items():
            for nome, valor in RE_CONST_CHAVE.findall(texto):
                constantes.setdefault(nome, valor)
        for f, texto in sorted(self.fontes.items()):
            if 'RegistrarRotina' not in texto or not f.endswith('.cpp'):
                continue
            pares = RE_PAR_CHAVE_CLASSE.findall(texto)
            for linha_num, linha in enumerate(texto.splitlines()):
                for classe, arg in RE_REGISTRO.findall(linha):
                    classe = classe.split('::')[-1]
                    for chave in self._chaves_do_argumento(arg.strip(), texto, linha, constantes):
                        chaves.setdefault(chave, (classe, f))
            # registrations walking a table of {"key", "TClass", ...}
            if re.search(r'RegistrarRotina\(\s*QString::fromLatin1\(\s*(?:d\.)?chave', texto):
                for chave, classe in pares:
                    chaves.setdefault(chave, (classe, f))
        # what the registrations build at run time (tables of definitions, generated keys) is
        # taken from the module README's window table
        for m in sorted(self.modulos):
            readme = 'src/%s/README.md' % m
            for linha in ler(os.path.join(self.raiz, readme)).splitlines():
                cols = linha.split('|')
                if not linha.startswith('| `') or len(cols) < 4:
                    continue
                classe = RE_CLASSE_CRASE.findall(cols[1])
                if not classe:
                    continue
                for chave in RE_NOME_CRASE.findall(cols[2]):
                    chaves.setdefault(chave, (classe[0], readme))
        return chaves

    def _chaves_do_argumento(self, arg, texto, linha, constantes):
        m = RE_LITERAL_CHAVE.search(arg)
        if m:
            return [next(g for g in m.groups() if g)]
        if arg in constantes:
            return [constantes[arg]]
        # a loop over literal keys on the registration's line or the one before
        laco = re.search(r'for\s*\(\s*const\s+char\s*\*\s*\w+\s*:\s*\{([^}]*)\}', linha)
        if not laco:
            pos = texto.find(linha)
            anterior = texto[max(0, pos - 400):pos]
            lacos = re.findall(r'for\s*\(\s*const\s+char\s*\*\s*\w+\s*:\s*\{([^}]*)\}', anterior)
            laco_txt = lacos[-1] if lacos else None
        else:
            laco_txt = laco.group(1)
        if laco_txt:
            return re.findall(r'"([a-z0-9_]+)"', laco_txt)
        return []

    def indexar_classes(self):
        # one pass: which headers declare each class, which units define its methods
        self.declarada, self.metodos = {}, {}
        rx_decl = re.compile(r'\b(?:class|struct)\s+(T[A-Za-z0-9_]*)\b\s*(?:final\s*)?[:{]')
        rx_metodo = re.compile(r'\b(T[A-Za-z0-9_]*)::~?[A-Za-z_]')
        for f, t in self.fontes.items():
            if f.endswith('.h'):
                for c in set(rx_decl.findall(t)):
                    self.declarada.setdefault(c, set()).add(f)
            else:
                for c in set(rx_metodo.findall(t)):
                    self.metodos.setdefault(c, set()).add(f)
        self.palavras_teste = {}
        rx_palavra = re.compile(r'"([a-z0-9_]+)"|\b(T[A-Za-z0-9_]+)\b')
        for f, t in self.testes.items():
            for lit, cls in rx_palavra.findall(t):
                self.palavras_teste.setdefault(lit or cls, set()).add(f)

    def arquivos_da_classe(self, classe):
        return sorted(self.declarada.get(classe, ())), sorted(self.metodos.get(classe, ()))

    def incluidos(self, arquivos_janela):
        mod = {self.modulo(a) for a in arquivos_janela}
        saida = set()
        for a in arquivos_janela:
            pasta = os.path.dirname(a)
            for inc in RE_INCLUDE.findall(self.fontes.get(a, '')):
                for cand in (os.path.normpath(os.path.join(pasta, inc)).replace(os.sep, '/'),
                             'src/' + inc):
                    if cand in self.fontes and self.modulo(cand) in mod:
                        saida.add(cand)
                        outro = cand[:-2] + '.cpp' if cand.endswith('.h') else None
                        if outro and outro in self.fontes:
                            saida.add(outro)
                        break
        return saida - set(arquivos_janela)

    def testes_da_rotina(self, chave, classe):
        return sorted(self.palavras_teste.get(chave, set()) | self.palavras_teste.get(classe, set()))

    # --- the page -------------------------------------------------------------------------
    def gerar(self):
        """The page, and what keeps it from being written (tables without exactly one owner)."""
        self.ler_readmes()
        self.ler_migracoes()
        self.ler_fontes()
        dono_tabela, problemas = self.donos()
        esc = self.escritores()
        cham, gat = self.chamadores()
        rot = self.rotinas()
        self.indexar_classes()
        gatilhos_da_tabela = {}
        for gatilho, momento, tabela, funcao, arquivo in self.gatilhos:
            gatilhos_da_tabela.setdefault(tabela, set()).add((gatilho, momento, funcao))
        L = []
        L.append('# Cross-reference')
        L.append('')
        L.append('Generated by `scripts/referencias.py` from the migrations, `db/functions/`, the module '
                 'READMEs, `src/` and `tests/`; CI fails when this file differs from what the script '
                 'writes, so do not edit it by hand: run `python3 scripts/referencias.py` and commit the '
                 'result. A table\'s owner is the module whose README lists it under "Tables it owns" '
                 '(the script stops when a table has none or two). Writers are the function bodies that '
                 'hold an `insert into`, `update` or `delete from` of the table (a server function, the '
                 'functions and triggers of the migrations included, or a C++ function of the file '
                 'named; "outside a function" where the statement lies at a file\'s top level); a '
                 'trigger\'s function that sets the new row\'s columns before the change writes the table '
                 'the trigger fires on. Callers are the bodies that call the function, or pass its name '
                 'alone in a string, and the triggers that run it. The C++ bodies are found by their '
                 'braces, not by a compiler: a function built by a macro counts as outside a function.')
        L.append('')
        L.append('Sections: [Tables](#tables) · [Server functions](#server-functions) · [Menu keys](#menu-keys)')
        L.append('')
        L.append('## Tables')
        L.append('')
        for t in sorted(self.criada):
            primeira = self.criada[t]
            tipo = ' (view)' if t in self.views else ''
            L.append('### `%s`%s' % (t, tipo))
            L.append('- owner: `%s`; created by `%s`' % (dono_tabela.get(t, '?'), primeira))
            alt = sorted(self.alterada.get(t, set()) - {primeira})
            if alt:
                L.append('- changed by: ' + ', '.join('`%s`' % a for a in alt))
            gs = sorted(gatilhos_da_tabela.get(t, set()))
            if gs:
                L.append('- triggers: ' + ', '.join('`%s` (%s, `%s`)' % g for g in gs))
            w = self.rotulos(esc.get(t, set()))
            if w:
                L.append('- written by: ' + ', '.join(w))
            L.append('')
        L.append('## Server functions')
        L.append('')
        for n in sorted(self.funcao_arquivo):
            onde = self.funcao_arquivo[n]
            dono = self.dono_funcao.get(n, '')
            L.append('### `%s`' % n)
            L.append('- owner: %s; body in `%s`' % (('`%s`' % dono) if dono else 'no module claims it', onde))
            c = self.rotulos(cham.get(n, set())) + ['trigger `%s` on `%s`' % g for g in sorted(gat.get(n, set()))]
            if c:
                L.append('- called by: ' + ', '.join(c))
            L.append('')
        L.append('## Menu keys')
        L.append('')
        for chave in sorted(rot):
            classe, registro = rot[chave]
            cab, unid = self.arquivos_da_classe(classe)
            proprios = cab + [u for u in unid if u not in cab]
            L.append('### `%s`' % chave)
            if registro.endswith('README.md'):
                L.append('- window: `%s`, listed in `%s`' % (classe, registro))
            else:
                L.append('- window: `%s`, registered in `%s`' % (classe, registro))
            if proprios:
                L.append('- its files: ' + ', '.join('`%s`' % a for a in proprios))
            inc = sorted(self.incluidos(proprios))
            if inc:
                L.append('- panels and services: ' + ', '.join('`%s`' % a for a in inc))
            tst = self.testes_da_rotina(chave, classe)
            if tst:
                L.append('- tests: ' + ', '.join('`%s`' % a for a in tst))
            L.append('')
        return '\n'.join(L).rstrip('\n') + '\n', problemas


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--raiz', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    ap.add_argument('--verificar', action='store_true')
    a = ap.parse_args()
    raiz = os.path.abspath(a.raiz)
    texto, problemas = Referencias(raiz).gerar()
    if problemas:
        for p in problemas:
            print('scripts/referencias.py: ' + p, file=sys.stderr)
        print('Cada tabela tem um dono: liste-a na seção "Tables it owns" do README de um só módulo.', file=sys.stderr)
        return 1
    destino = os.path.join(raiz, SAIDA)
    if a.verificar:
        atual = ler(destino) if os.path.exists(destino) else ''
        if atual == texto:
            return 0
        novas, velhas = texto.splitlines(), atual.splitlines()
        for i in range(max(len(novas), len(velhas))):
            n = novas[i] if i < len(novas) else '(fim)'
            v = velhas[i] if i < len(velhas) else '(fim)'
            if n != v:
                print('%s difere do que scripts/referencias.py gera, linha %d:\n  no arquivo: %s\n  gerado:     %s\n'
                      'Rode python3 scripts/referencias.py e inclua o resultado.' % (SAIDA, i + 1, v, n),
                      file=sys.stderr)
                break
        return 1
    os.makedirs(os.path.dirname(destino), exist_ok=True)
    with open(destino, 'w', encoding='utf-8') as f:
        f.write(texto)
    return 0


if __name__ == '__main__':
    sys.exit(main())
