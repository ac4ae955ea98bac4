#!/usr/bin/env python3
"""Writes docs/referencias.md: who owns and who writes each table, who owns and who calls each
server function, and which files and tests make each window of a menu key.

    referencias.py [--raiz DIR]               writes DIR/docs/referencias.md (DIR: the clone)
    referencias.py [--raiz DIR] --verificar   exits 1, naming the first differing line, when
                                              the committed file differs from what it generates

It reads, as text and nothing else:
  - db/migrations/*.sql: `create table` (the table's first migration), `alter table`,
    `create index ... on`, `create trigger ... on` (the migrations that change it);
  - src/**/README.md: the "Tables it owns" and "Server functions it owns" sections (the owning
    module; a table no README claims is owned by the module of its first migration's name);
  - db/functions/*.sql and src/**/*.cpp|.h: `insert into`, `update`, `delete from` of each table
    (its writers) and the calls of each server function;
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
RE_FUNCAO = re.compile(r'\bcreate\s+(?:or\s+replace\s+)?function\s+(?:public\.)?(' + IDENT + r')\s*\(')
RE_COMENTARIO_SQL = re.compile(r'--[^\n]*')
RE_SECAO = re.compile(r'^##\s+(.*)$')
RE_README_TABELAS = re.compile(r'^- `(\d{4}_[^`]+\.sql)`:\s*(.*)$')
RE_NOME_CRASE = re.compile(r'`([a-z_][a-z0-9_]*)`')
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


def modulo_de(caminho):
    """src/sales/orders/X.cpp -> sales/orders (the folder holding the README), else the first level."""
    partes = caminho.split('/')
    if partes[0] != 'src' or len(partes) < 3:
        return ''
    return partes[1]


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

    # --- tables ---------------------------------------------------------------------------
    def ler_readmes(self):
        self.dono_tabela, self.dono_funcao, self.migracao_modulo = {}, {}, {}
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
                        self.migracao_modulo.setdefault(t.group(1), m)
                        for nome in RE_NOME_CRASE.findall(re.sub(r'\([^)]*\)', '', t.group(2))):
                            self.dono_tabela.setdefault(nome, m)
                    elif linha.startswith('`') or 'other migrations' in linha.lower():
                        for mig in re.findall(r'`(\d{4}_[^`]+\.sql)`', linha):
                            self.migracao_modulo.setdefault(mig, m)
                elif secao.startswith('server functions it owns'):
                    f = RE_README_FUNCAO.match(linha)
                    if f:
                        self.dono_funcao.setdefault(f.group(1), m)
                    elif 'defined in its migrations' in linha.lower():
                        for nome in RE_NOME_CRASE.findall(linha):
                            self.dono_funcao.setdefault(nome, m)

    def ler_migracoes(self):
        self.criada, self.alterada, self.views = {}, {}, set()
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
            for f in RE_FUNCAO.findall(texto):
                self.funcao_migracao.setdefault(f, nome)

    def modulo_migracao(self, nome):
        if nome in self.migracao_modulo:
            return self.migracao_modulo[nome]
        palavra = re.match(r'\d{4}_([a-z]+)_', nome)
        return palavra.group(1) if palavra else ''

    # --- sources --------------------------------------------------------------------------
    def ler_fontes(self):
        self.fontes = {}
        for f in arquivos(self.raiz, 'src', ('.cpp', '.h')):
            self.fontes[f] = sem_comentarios_cpp(ler(os.path.join(self.raiz, f)))
        self.funcoes_sql = {}
        for f in arquivos(self.raiz, 'db/functions', ('.sql',)):
            self.funcoes_sql[f] = RE_COMENTARIO_SQL.sub('', ler(os.path.join(self.raiz, f)).lower())
        self.testes = {}
        for pasta in ('tests', 'bench'):
            for f in arquivos(self.raiz, pasta, ('.cpp', '.h')):
                if not f.startswith('tests/scripts/'):   # the scripts' own fixture trees
                    self.testes[f] = ler(os.path.join(self.raiz, f))

    def ler_funcoes(self):
        self.funcao_arquivo = {}
        for f, texto in self.funcoes_sql.items():
            for nome in RE_FUNCAO.findall(texto):
                self.funcao_arquivo.setdefault(nome, f)

    def escritores(self):
        tabelas = set(self.criada)
        esc = {}
        for f, texto in self.funcoes_sql.items():
            donas = set(RE_FUNCAO.findall(texto))
            for t in RE_ESCRITA.findall(texto):
                if t in tabelas:
                    for d in sorted(donas) or [f]:
                        esc.setdefault(t, set()).add('`%s`' % d)
        for f, texto in self.fontes.items():
            for t in RE_ESCRITA.findall(texto.lower()):
                if t in tabelas:
                    esc.setdefault(t, set()).add(f)
        return esc

    def chamadores(self):
        nomes = sorted(self.funcao_arquivo)
        if not nomes:
            return {}
        rx = re.compile(r'\b(' + '|'.join(re.escape(n) for n in nomes) + r')\s*\(')
        cham = {n: set() for n in nomes}
        for f, texto in self.funcoes_sql.items():
            proprias = set(RE_FUNCAO.findall(texto))
            for n in set(rx.findall(texto)) - proprias:
                cham[n].add('`%s`' % sorted(proprias)[0] if proprias else f)
        for f, texto in self.fontes.items():
            for n in set(rx.findall(texto.lower())):
                cham[n].add(f)
        return cham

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
        self.funcao_migracao = {}
        self.ler_readmes()
        self.ler_migracoes()
        self.ler_fontes()
        self.ler_funcoes()
        esc = self.escritores()
        cham = self.chamadores()
        rot = self.rotinas()
        self.indexar_classes()
        L = []
        L.append('# Cross-reference')
        L.append('')
        L.append('Generated by `scripts/referencias.py` from the migrations, `db/functions/`, the module '
                 'READMEs, `src/` and `tests/`; CI fails when this file differs from what the script '
                 'writes, so do not edit it by hand: run `python3 scripts/referencias.py` and commit the '
                 'result. Writers are the server functions and C++ files whose text holds an `insert into`, '
                 '`update` or `delete from` of the table; callers, those whose text calls the function.')
        L.append('')
        L.append('Sections: [Tables](#tables) · [Server functions](#server-functions) · [Menu keys](#menu-keys)')
        L.append('')
        L.append('## Tables')
        L.append('')
        for t in sorted(self.criada):
            primeira = self.criada[t]
            dono = self.dono_tabela.get(t) or self.modulo_migracao(primeira)
            tipo = ' (view)' if t in self.views else ''
            L.append('### `%s`%s' % (t, tipo))
            L.append('- owner: `%s`; created by `%s`' % (dono, primeira))
            alt = sorted(self.alterada.get(t, set()) - {primeira})
            if alt:
                L.append('- changed by: ' + ', '.join('`%s`' % a for a in alt))
            w = sorted(esc.get(t, set()), key=lambda x: (not x.startswith('`'), x))
            if w:
                L.append('- written by: ' + ', '.join(x if x.startswith('`') else '`%s`' % x for x in w))
            L.append('')
        L.append('## Server functions')
        L.append('')
        todas = sorted(set(self.funcao_arquivo) | set(self.funcao_migracao))
        for n in todas:
            onde = self.funcao_arquivo.get(n) or ('db/migrations/' + self.funcao_migracao[n])
            dono = self.dono_funcao.get(n, '')
            L.append('### `%s`' % n)
            L.append('- owner: %s; body in `%s`' % (('`%s`' % dono) if dono else 'no module claims it', onde))
            c = sorted(cham.get(n, set()) - {onde}, key=lambda x: (not x.startswith('`'), x))
            if c:
                L.append('- called by: ' + ', '.join(x if x.startswith('`') else '`%s`' % x for x in c))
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
        return '\n'.join(L).rstrip('\n') + '\n'


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    ap.add_argument('--raiz', default=os.path.join(os.path.dirname(os.path.abspath(__file__)), '..'))
    ap.add_argument('--verificar', action='store_true')
    a = ap.parse_args()
    raiz = os.path.abspath(a.raiz)
    texto = Referencias(raiz).gerar()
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
